#pragma once
// An interface picture that is read from its file when it first shows (its object's first active
// frame): the screens that open later (panels, popups, the map) cost nothing at start-up, and
// each picture is rasterised once. A sprite given before then (by the game) is kept.

#include <string>

#include "engine/ui/image.h"

namespace drelmoor::content {

class DeferredImage : public engine::Image {
 public:
  // Resource path of the picture still to be read; empty once read.
  std::string art;

  // Reads the picture's file now (its size) and starts decoding its pixels on the decode pool,
  // for a screen about to show: its first frame then finds them in.
  void Prefetch();

  void Start() override;
  // A screen shown in the middle of a frame reads its pictures when the canvas lists them, so the
  // frame's cover pass knows where they draw and what they cover.
  void WillDraw() override { Read(); }
  void Render(engine::RenderContext& ctx, const engine::Affine2& m,
              const engine::Rect& local) override;

 private:
  void Read();
};

}  // namespace drelmoor::content
