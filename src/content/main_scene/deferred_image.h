#pragma once
// An interface picture that is read from its file the first time it is drawn: the screens that
// open later (panels, popups, the map) cost nothing at start-up, and each picture is rasterised
// once, when it first shows. A sprite given before then (by the game) is kept.

#include <string>

#include "engine/ui/image.h"

namespace drelmoor::content {

class DeferredImage : public engine::Image {
 public:
  // Resource path of the picture still to be read; empty once read.
  std::string art;

  void Render(engine::RenderContext& ctx, const engine::Affine2& m,
              const engine::Rect& local) override;
};

}  // namespace drelmoor::content
