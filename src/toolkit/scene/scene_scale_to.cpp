#include "toolkit/scene/scene_scale_to.h"

#include <utility>

#include "engine/core/game_object.h"

namespace drelmoor {

void SceneScaleTo::To(engine::Vec3 scale, std::function<void()> onover) {
  add = 0;
  isRun = true;
  orgion = gameObject()->localScale();
  direction = scale - orgion;
  onOver = std::move(onover);
}

void SceneScaleTo::Update(float dt) {
  if (!isRun) return;
  add += dt * speed;
  if (add >= 1) {
    isRun = false;
    add = 1;
    if (onOver) {
      // A copy: the callback may start a new change and replace onOver while it runs.
      const std::function<void()> call = onOver;
      call();
    }
  }
  gameObject()->localScale(orgion + direction * curve.Evaluate(add));
}

}  // namespace drelmoor
