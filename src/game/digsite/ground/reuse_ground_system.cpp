/*
 * Pools the objects of inactive cells, then removes RenderdObject so that no object is handed back
 * twice.
 */
#include "game/digsite/ground/reuse_ground_system.h"

#include "toolkit/helpers/gobj_pool.h"

namespace drelmoor {

void ReuseGroundSystem::update(float) {
  for (const EntityPtr& entity : entities()) {
    if (entity->Need<Active>().value) continue;
    GOBJPool::Reuse(entity->Need<RenderdObject>().value.get());
    entity->Remove<RenderdObject>();
  }
}

}  // namespace drelmoor
