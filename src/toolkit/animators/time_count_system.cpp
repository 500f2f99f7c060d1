/*
 * Advances each clock at its own rate: speed 2 over 0.5 s adds 1.
 */
#include "toolkit/animators/time_count_system.h"

namespace drelmoor {

void TimeCountSystem::update(float tick) {
  for (const EntityPtr& entity : entities()) {
    if (auto count = entity->Get<TimeCount>()) count->add += count->speed * tick;
  }
}

}  // namespace drelmoor
