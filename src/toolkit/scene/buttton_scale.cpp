/*
 * Pointer events only set a flag; the per-frame update turns it into a uniform scale that moves
 * between 1 and maxScale.
 */
#include "toolkit/scene/buttton_scale.h"

namespace drelmoor {

void ButttonScale::Awake() {
  btn = gameObject()->GetComponent<engine::Button>();
}

void ButttonScale::Update(float dt) {
  const engine::Vec3 step = engine::Vec3::One() * (dt * speed);
  engine::Vec3 scale = gameObject()->localScale();
  if (isDown && btn && btn->interactable()) {
    scale += step;
    // At the default values, growing from 1 to 1.1 takes 0.1 / 2 = 0.05 seconds; the clamp drops
    // any overshoot.
    if (scale.x >= maxScale) scale = {maxScale, maxScale, maxScale};
  } else {
    scale -= step;
    if (scale.x <= 1) scale = engine::Vec3::One();
  }
  gameObject()->localScale(scale);
}

void ButttonScale::OnPointerDown(const engine::PointerEvent&) {
  isDown = true;
}

void ButttonScale::OnPointerUp(const engine::PointerEvent&) {
  isDown = false;
}

}  // namespace drelmoor
