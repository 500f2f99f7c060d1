#pragma once
// The keyframed curves of the main scene, over progress 0 to 1.

#include "engine/media/animation_curve.h"

namespace drelmoor::content::curves {

// Starts and ends gently: switch knobs, panels sliding in.
inline engine::AnimationCurve Smooth() {
  return engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
}

// Overshoots a little and settles: labels and badges popping in.
inline engine::AnimationCurve Pop() {
  return engine::AnimationCurve({{0, 0, 0, 3.2f}, {0.7f, 1.12f, 0, 0}, {1, 1, 0, 0}});
}

// The bounce the game's falling panels land with: four arcs of a falling ball, each a parabola
// (the Hermite segments meet the parabolas' slopes, so they reproduce them exactly).
inline engine::AnimationCurve Bounce() {
  return engine::AnimationCurve({{0, 0, 0, 0},
                                 {0.363636f, 1, 5.5f, -2.75f},
                                 {0.545455f, 0.75f, 0, 0},
                                 {0.727273f, 1, 2.75f, -1.375f},
                                 {0.818182f, 0.9375f, 0, 0},
                                 {0.909091f, 1, 1.375f, -0.6875f},
                                 {0.954545f, 0.984375f, 0, 0},
                                 {1, 1, 0.6875f, 0}});
}

// A pop-in over `seconds`: 0, a little over full size, full size (animator states).
inline engine::AnimationCurve PopIn(float seconds) {
  return engine::AnimationCurve(
      {{0, 0, 0, 3.2f / seconds}, {0.7f * seconds, 1.12f, 0, 0}, {seconds, 1, 0, 0}});
}

}  // namespace drelmoor::content::curves
