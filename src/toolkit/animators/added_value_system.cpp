#include "toolkit/animators/added_value_system.h"

#include <functional>
#include <utility>

namespace drelmoor {

void AddedValueSystem::update(float tick) {
  for (const EntityPtr& entity : entities()) {
    auto counter = entity->Get<AnimAddedValue>();
    if (!counter) continue;
    if (counter->add == 0) {
      if (counter->over) {
        // Taken out before it runs, so an `over` that the callback installs for the next count
        // survives.
        std::function<void()> over = std::move(counter->over);
        counter->over = nullptr;
        over();
      }
      continue;
    }
    const float step = counter->speed * tick;
    counter->add -= step;
    counter->value += step * counter->dir;
    if (counter->add < 0) {
      // Take back the overshoot, so value ends exactly at its start plus the pending amount.
      counter->value += counter->add * counter->dir;
      counter->add = 0;
    }
  }
}

}  // namespace drelmoor
