#pragma once
// A self-contained glide of its own object along a keyframed curve, outside the entity world
// (panels sliding in, a switch knob). Idle until To or FromTo starts it; starting it again while
// it runs restarts it from the values given.

#include "toolkit/scene/curve_tween.h"

namespace drelmoor {

class SceneMoveTo : public CurveTween {
 public:
  // Move the position relative to the parent instead of the world position.
  bool useLocal = false;

  // From the object's current position (parent-relative with useLocal) to `pos`.
  void To(engine::Vec3 pos, std::function<void()> onover = {});
  // From `from` to `to`; the object is not read.
  void FromTo(engine::Vec3 from, engine::Vec3 to, std::function<void()> onover = {});

 private:
  void Place(engine::Vec3 p) override;
};

}  // namespace drelmoor
