#pragma once
// The base of the interface parts that the canvas pass handles itself (rect transforms,
// graphics, layout groups, fitters, masks), so it recognises them with one cast per behaviour.
// Also the alignment shared by labels and layout groups.

#include "engine/core/behaviour.h"

namespace engine {

class UIBehaviour : public Behaviour {
 public:
  enum class Kind { RectTransform, Graphic, Layout, Fitter, Mask, Other };
  virtual Kind uiKind() const { return Kind::Other; }
};

// Where content sits in its rectangle: rows top to bottom, columns left to right.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// 0 left, 0.5 centre, 1 right.
inline float AnchorX(TextAnchor a) {
  return float(int(a) % 3) * 0.5f;
}
// 0 bottom, 0.5 middle, 1 top.
inline float AnchorY(TextAnchor a) {
  return 1 - float(int(a) / 3) * 0.5f;
}

}  // namespace engine
