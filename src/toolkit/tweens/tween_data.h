#pragma once
// One step of a tween: from `start` to `end` over `duration` seconds, shaped by `ease`.

#include <functional>

#include "toolkit/tweens/ease.h"

namespace drelmoor {

template <class T>
struct TweenData {
  T start{};                     // where the step begins
  T end{};                       // the step's target
  T dir{};                       // end - start
  float process = 0;             // seconds spent in the step; never above duration
  float duration = 0;            // seconds; 0 ends the step on its first frame
  EaseFunc ease;                 // empty: Ease::Linear
  std::function<void()> finish;  // run once, when the step ends
};

}  // namespace drelmoor
