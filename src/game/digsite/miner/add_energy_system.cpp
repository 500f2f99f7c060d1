#include "game/digsite/miner/add_energy_system.h"

#include <functional>
#include <utility>

namespace drelmoor {

void AddEnergySystem::update(float tick) {
  for (const EntityPtr& entity : entities()) {
    // An earlier callback of this pass may have taken the gauge away.
    auto energy = entity->Get<Energy>();
    if (!energy) continue;
    if (energy->adding != 0) {
      const float a = energy->speed * tick;
      energy->value += a;
      energy->adding -= a;
      if (energy->value >= 1) {
        energy->value = 1;
        energy->adding = 0;
        return;
      }
      if (energy->adding < 0) {
        // Take back the overshoot, so exactly the requested amount went in.
        energy->value += energy->adding;
        energy->adding = 0;
      }
      continue;
    }
    if (energy->over) {
      // Taken out before it runs, so a callback that asks for the next fill keeps its own.
      std::function<void()> over = std::move(energy->over);
      energy->over = nullptr;
      over();
    }
  }
}

}  // namespace drelmoor
