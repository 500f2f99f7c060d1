#pragma once
// Sizes its object's rect transform to what the content on the same object prefers: a label's
// text or a grid's cells. The canvas pass applies it once a frame, before the pointer events, so
// game code reads the size of last frame's content.

#include "engine/core/math.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class RectTransform;

class ContentSizeFitter : public UIBehaviour {
 public:
  enum class FitMode { Unconstrained, PreferredSize };
  Kind uiKind() const override { return Kind::Fitter; }

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  // Sizes `rt` (on the same object) inside the parent rectangle `parent`.
  void FitIn(RectTransform& rt, const Rect& parent);
  // The same now.
  void SetLayout();
};

}  // namespace engine
