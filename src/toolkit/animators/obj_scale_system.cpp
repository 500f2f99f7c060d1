/*
 * Pulses scale up and back by a uniform step per frame, switching direction through `isRun`.
 */
#include "toolkit/animators/obj_scale_system.h"

namespace drelmoor {

void ObjScaleSystem::update(float tick) {
  for (const EntityPtr& entity : entities()) {
    auto pulse = entity->Get<ObjScale>();
    auto scale = entity->Get<Scale>();
    if (!pulse || !scale) continue;
    const engine::Vec3 step = engine::Vec3::One() * (tick * pulse->speed);
    if (pulse->isRun) {
      scale->value += step;
      // Only x is tested, but all three axes are set, so an uneven scale becomes uniform here.
      if (scale->value.x >= pulse->maxScale) {
        pulse->isRun = false;
        scale->value = engine::Vec3::One() * pulse->maxScale;
      }
    } else {
      scale->value -= step;
      if (scale->value.x <= pulse->minScale) scale->value = engine::Vec3::One() * pulse->minScale;
    }
  }
}

}  // namespace drelmoor
