#pragma once
// Easing functions: each maps the progress t of a tween step (0 at its start, 1 at its end) to
// the blend factor between the step's start and end.
//
// Single precision throughout, powers of two through exp2f. Nothing clamps or special-cases the
// ends: ExpoEaseOut(1) is 1 - 1/1024 and ExpoEaseIn(0) is 1/1024, and the motions of the game are
// tuned to exactly that.

#include <functional>

#include "engine/media/animation_curve.h"

namespace drelmoor {

// An easing function; an empty one stands for Ease::Linear.
using EaseFunc = std::function<float(float)>;

struct Ease {
  static float Linear(float t) { return t; }
  static float ExpoEaseOut(float t);
  static float ExpoEaseIn(float t);
  static float Square(float t) { return t * t; }
  static float Square1(float t) { return 1 - (t - 1) * (t - 1); }
  // The value of `bounceOut` at t. While the curve has no keys it falls back to Linear, so a
  // bouncing tween still travels to its end instead of standing still.
  static float BounceOut(float t);

  // The bounce curve, over progress 0 to 1. Empty until the scene's BounceOut behaviour sets it
  // when its object is created, before the world's first frame.
  static engine::AnimationCurve bounceOut;
};

}  // namespace drelmoor
