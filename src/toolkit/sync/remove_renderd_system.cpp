#include "toolkit/sync/remove_renderd_system.h"

namespace drelmoor {

void RemoveRenderdSystem::update(float /*tick*/) {
  for (const EntityPtr& entity : entities()) {
    auto renderd = entity->Get<RenderdObject>();
    auto active = entity->Get<Active>();
    if (!renderd || !active || active->value) continue;
    // Already gone when other code destroyed it; the component goes either way.
    if (engine::GameObject* obj = renderd->value.get()) obj->Destroy();
    entity->Remove<RenderdObject>();
  }
}

}  // namespace drelmoor
