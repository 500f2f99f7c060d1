#pragma once
// The shared motor of the scene's self-contained curve tweens (SceneMoveTo, SceneScaleTo): a
// progress from 0 to 1 at `speed` per second, blended through `curve` from `orgion` along
// `direction`. On the frame it ends, `onOver` runs before the value is written, so a callback
// that starts a new tween sees the value put at that tween's start in the same frame.

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/media/animation_curve.h"

namespace drelmoor {

class CurveTween : public engine::Behaviour {
 public:
  // Progress 0..1 to blend factor; normally set with the scene.
  engine::AnimationCurve curve;
  // Progress per second: a tween lasts 1 / speed seconds.
  float speed = 1.5f;
  // Target minus origin.
  engine::Vec3 direction{};
  engine::Vec3 orgion{};
  bool isRun = false;
  // Progress, 0 to 1.
  float add = 0;
  // Run when the tween ends (may be empty).
  std::function<void()> onOver;

  void Update(float dt) override;

 protected:
  // Starts from `from` towards `to`.
  void Begin(engine::Vec3 from, engine::Vec3 to, std::function<void()> onover);
  // Writes the tweened value to the object.
  virtual void Place(engine::Vec3 value) = 0;
};

}  // namespace drelmoor
