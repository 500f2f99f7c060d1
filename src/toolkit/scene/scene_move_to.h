#pragma once
// A self-contained glide of its own object along a keyframed curve, outside the entity world
// (panels sliding in, a switch knob). Idle until To or FromTo starts it; starting it again while
// it runs restarts it from the values given.

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/media/animation_curve.h"

namespace drelmoor {

class SceneMoveTo : public engine::Behaviour {
 public:
  // Progress 0..1 to blend factor; normally set with the scene.
  engine::AnimationCurve curve;
  // Move the position relative to the parent instead of the world position.
  bool useLocal = false;
  // Progress per second: a move lasts 1 / speed seconds.
  float speed = 1.5f;
  // Target minus origin.
  engine::Vec3 direction{};
  engine::Vec3 orgion{};
  bool isRun = false;
  // Progress, 0 to 1.
  float add = 0;
  // Run when the move ends (may be empty).
  std::function<void()> onOver;

  // From the object's current position (parent-relative with useLocal) to `pos`.
  void To(engine::Vec3 pos, std::function<void()> onover = {});
  // From `from` to `to`; the object is not read.
  void FromTo(engine::Vec3 from, engine::Vec3 to, std::function<void()> onover = {});

  // Advances the move. On the frame it ends, onOver runs before the object is placed, so a
  // callback that starts a new move sees the object put at that move's start in the same frame.
  void Update(float dt) override;

 private:
  engine::Vec3 Current() const;
  void Place(engine::Vec3 p) const;
};

}  // namespace drelmoor
