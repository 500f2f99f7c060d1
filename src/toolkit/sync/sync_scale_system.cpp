/*
 * Copies one way and without comparing, so a scale written straight to the object lasts only until
 * the next pass.
 */
#include "toolkit/sync/sync_scale_system.h"

namespace drelmoor {

void SyncScaleSystem::update(float /*tick*/) {
  for (const EntityPtr& entity : entities()) {
    auto scale = entity->Get<Scale>();
    auto renderd = entity->Get<RenderdObject>();
    if (!scale || !renderd) continue;
    if (engine::GameObject* obj = renderd->value.get()) obj->localScale(scale->value);
  }
}

}  // namespace drelmoor
