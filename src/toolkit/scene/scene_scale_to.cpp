/*
 * Starts CurveTween from the scale the object has now, so a restart mid-run sets out from the
 * scale reached so far.
 */
#include "toolkit/scene/scene_scale_to.h"

#include "engine/core/game_object.h"

namespace drelmoor {

void SceneScaleTo::To(engine::Vec3 scale, std::function<void()> onover) {
  Begin(gameObject()->localScale(), scale, std::move(onover));
}

void SceneScaleTo::Place(engine::Vec3 s) {
  gameObject()->localScale(s);
}

}  // namespace drelmoor
