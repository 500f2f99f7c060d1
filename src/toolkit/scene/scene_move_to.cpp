#include "toolkit/scene/scene_move_to.h"

#include <utility>

#include "engine/core/game_object.h"

namespace drelmoor {

void SceneMoveTo::To(engine::Vec3 pos, std::function<void()> onover) {
  add = 0;
  isRun = true;
  orgion = Current();
  direction = pos - orgion;
  onOver = std::move(onover);
}

void SceneMoveTo::FromTo(engine::Vec3 from, engine::Vec3 to, std::function<void()> onover) {
  add = 0;
  orgion = from;
  isRun = true;
  direction = to - from;
  onOver = std::move(onover);
}

void SceneMoveTo::Update(float dt) {
  if (!isRun) return;
  add += dt * speed;
  if (add >= 1) {
    isRun = false;
    add = 1;
    if (onOver) {
      // A copy: the callback may start a new move and replace onOver while it runs.
      const std::function<void()> call = onOver;
      call();
    }
  }
  Place(orgion + direction * curve.Evaluate(add));
}

engine::Vec3 SceneMoveTo::Current() const {
  return useLocal ? gameObject()->localPosition() : gameObject()->position();
}

void SceneMoveTo::Place(engine::Vec3 p) const {
  if (useLocal) {
    gameObject()->localPosition(p);
  } else {
    gameObject()->position(p);
  }
}

}  // namespace drelmoor
