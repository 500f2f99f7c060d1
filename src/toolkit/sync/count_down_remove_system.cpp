/*
 * Turns a finished countdown into a cleared Active, which the removal systems act on later in the
 * frame.
 */
#include "toolkit/sync/count_down_remove_system.h"

namespace drelmoor {

void CountDownRemoveSystem::update(float /*tick*/) {
  for (const EntityPtr& entity : entities()) {
    auto count = entity->Get<TimeCount>();
    auto active = entity->Get<Active>();
    if (!count || !active || !entity->Has<CountDownRemove>()) continue;
    if (count->add >= count->time) active->value = false;
  }
}

}  // namespace drelmoor
