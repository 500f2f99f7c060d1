#include "toolkit/scene/curve_tween.h"

namespace drelmoor {

void CurveTween::Begin(engine::Vec3 from, engine::Vec3 to, std::function<void()> onover) {
  add = 0;
  orgion = from;
  isRun = true;
  direction = to - from;
  onOver = std::move(onover);
}

void CurveTween::Update(float dt) {
  if (!isRun) return;
  add += dt * speed;
  if (add >= 1) {
    isRun = false;
    add = 1;
    if (onOver) {
      // A copy: the callback may start a new tween and replace onOver while it runs.
      const std::function<void()> call = onOver;
      call();
    }
  }
  Place(orgion + direction * curve.Evaluate(add));
}

}  // namespace drelmoor
