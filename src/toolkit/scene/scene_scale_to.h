#pragma once
// A self-contained change of its own object's scale (relative to the parent) along a keyframed
// curve, outside the entity world (the bonus depth label popping in and out, a switch's
// decoration). Idle until To starts it; starting it again while it runs restarts it.

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/media/animation_curve.h"

namespace drelmoor {

class SceneScaleTo : public engine::Behaviour {
 public:
  // Progress 0..1 to blend factor; normally set with the scene.
  engine::AnimationCurve curve;
  // Progress per second: a change lasts 1 / speed seconds.
  float speed = 1.5f;
  // Target minus origin.
  engine::Vec3 direction{};
  engine::Vec3 orgion{};
  bool isRun = false;
  // Progress, 0 to 1.
  float add = 0;
  // Run when the change ends (may be empty).
  std::function<void()> onOver;

  // From the object's current parent-relative scale to `scale`.
  void To(engine::Vec3 scale, std::function<void()> onover = {});

  // Advances the change; on the frame it ends, onOver runs before the scale is written.
  void Update(float dt) override;
};

}  // namespace drelmoor
