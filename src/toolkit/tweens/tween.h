#pragma once
// The step queue shared by MoveTo and ScaleTo, and the one-frame advance both tween systems run.
//
// A queue is idle (no steps, stepIdx at its idle value, isSetted false), runs once its system
// takes the first step's start from the entity's current value, passes through the steps in
// order, has ended when stepIdx equals the number of steps, and turns idle again on the entity's
// next pass. At most one step advances per frame; the part of a tick that overshoots a step's
// end is dropped.

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "framework/component.h"
#include "toolkit/tweens/ease.h"
#include "toolkit/tweens/tween_data.h"

namespace drelmoor {

template <class Self, int kIdleStep>
struct TweenQueue : IComponent {
  static constexpr int kIdle = kIdleStep;

  // The steps in the order they run. Emptied and refilled, never replaced, so its storage is
  // reused for the component's whole life.
  std::vector<TweenData<engine::Vec3>> datas;
  // Index of the step that runs next frame.
  int stepIdx = kIdleStep;
  // True once the first step has taken its start from the entity.
  bool isSetted = false;

  // Appends a step towards `end` over `duration` seconds and returns this component, so steps
  // chain: `move.To(a, 0.2f).To(b, 0.3f, done)`. A step after another starts where that one
  // ends; the first step starts from the entity's value on the first frame that runs it. A
  // duration that is not above 0 makes a step that ends on its first frame.
  Self& To(engine::Vec3 end, float duration, std::function<void()> finish = nullptr,
           EaseFunc ease = nullptr) {
    TweenData<engine::Vec3> step;
    step.end = end;
    step.duration = duration > 0 ? duration : 0;
    step.ease = std::move(ease);
    step.finish = std::move(finish);
    if (!datas.empty()) {
      step.start = datas.back().end;
      step.dir = end - step.start;
    }
    datas.push_back(std::move(step));
    return static_cast<Self&>(*this);
  }

  // Back to idle. Remaining steps are dropped without their callbacks.
  void Clear() {
    datas.clear();
    stepIdx = kIdle;
    isSetted = false;
  }
};

// One frame of `tween` driving `value`, with `tick` the frame time in seconds.
template <class Tween>
void StepTween(Tween& tween, engine::Vec3& value, float tick) {
  auto& datas = tween.datas;
  if (datas.empty()) return;
  const int count = static_cast<int>(datas.size());
  if (tween.stepIdx == count) {  // every step has ended
    tween.Clear();
    return;
  }
  if (tween.stepIdx == Tween::kIdle && !tween.isSetted) {
    tween.stepIdx = 0;
    datas[0].dir = datas[0].end - value;
    datas[0].start = value;
    tween.isSetted = true;
  }
  if (tween.stepIdx < 0 || tween.stepIdx >= count) {  // an index written from outside
    tween.Clear();
    return;
  }

  TweenData<engine::Vec3>& step = datas[tween.stepIdx];
  step.process += tick;
  if (step.process > step.duration) step.process = step.duration;
  const float t = step.duration > 0 ? step.process / step.duration : 1.0f;
  const float f = step.ease ? step.ease(t) : Ease::Linear(t);
  value = step.start + step.dir * f;
  if (step.process == step.duration) {
    ++tween.stepIdx;
    if (step.finish) {
      // A copy: the callback may append steps (moving `step`) or clear the queue.
      std::function<void()> finish = step.finish;
      finish();
    }
  }
}

}  // namespace drelmoor
