#pragma once
// A self-contained change of its own object's scale (relative to the parent) along a keyframed
// curve, outside the entity world (the bonus depth label popping in and out, a switch's
// decoration). Idle until To starts it; starting it again while it runs restarts it.

#include "toolkit/scene/curve_tween.h"

namespace drelmoor {

class SceneScaleTo : public CurveTween {
 public:
  // From the object's current parent-relative scale to `scale`.
  void To(engine::Vec3 scale, std::function<void()> onover = {});

 private:
  void Place(engine::Vec3 s) override;
};

}  // namespace drelmoor
