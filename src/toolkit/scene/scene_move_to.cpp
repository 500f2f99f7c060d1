/*
 * Gives CurveTween its endpoints and writes back each blended value, in the space useLocal
 * selects.
 */
#include "toolkit/scene/scene_move_to.h"

#include "engine/core/game_object.h"

namespace drelmoor {

void SceneMoveTo::To(engine::Vec3 pos, std::function<void()> onover) {
  // The start is read in the same space Place writes; changing useLocal mid-run would mix the two.
  const engine::Vec3 from = useLocal ? gameObject()->localPosition() : gameObject()->position();
  Begin(from, pos, std::move(onover));
}

void SceneMoveTo::FromTo(engine::Vec3 from, engine::Vec3 to, std::function<void()> onover) {
  Begin(from, to, std::move(onover));
}

void SceneMoveTo::Place(engine::Vec3 p) {
  if (useLocal)
    gameObject()->localPosition(p);
  else
    gameObject()->position(p);
}

}  // namespace drelmoor
