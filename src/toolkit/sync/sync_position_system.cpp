/*
 * Pushes positions one way, from entity to scene object, so a position written straight to the
 * object is overwritten on the next pass.
 */
#include "toolkit/sync/sync_position_system.h"

namespace drelmoor {

void SyncPositionSystem::update(float /*tick*/) {
  for (const EntityPtr& entity : entities()) {
    auto position = entity->Get<Position>();
    auto renderd = entity->Get<RenderdObject>();
    if (!position || !renderd) continue;
    engine::GameObject* obj = renderd->value.get();
    if (!obj) continue;
    if (renderd->useLocal)
      obj->localPosition(position->value);
    else
      obj->position(position->value);
  }
}

}  // namespace drelmoor
