/*
 * Drops ended entities from the world; it must run after RemoveRenderdSystem, which reaches the
 * scene objects through those entities.
 */
#include "toolkit/sync/remove_entity_system.h"

#include "framework/world.h"

namespace drelmoor {

void RemoveEntitySystem::update(float /*tick*/) {
  for (const EntityPtr& entity : entities()) {
    auto active = entity->Get<Active>();
    if (active && !active->value) world()->RemoveEntity(*entity);
  }
}

}  // namespace drelmoor
