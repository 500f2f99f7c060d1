#include "game/digsite/miner/add_energy_system.h"

#include <cmath>
#include <functional>
#include <utility>

namespace drelmoor {
namespace {

// The end of a fill of `adding` from `value`. Summing frame steps in floats drifts (four fills
// of 0.25 would end at 0.99999994), so the end point is fixed when the fill is asked for, to a
// millionth of the gauge: amounts that make a whole in decimals make exactly 1.
float FillEnd(float value, float adding) {
  constexpr double kGrain = 1e6;
  return static_cast<float>(std::round((double{value} + double{adding}) * kGrain) / kGrain);
}

}  // namespace

void AddEnergySystem::update(float tick) {
  for (const EntityPtr& entity : entities()) {
    // An earlier callback of this pass may have taken the gauge away.
    auto energy = entity->Get<Energy>();
    if (!energy) continue;
    if (energy->adding != 0) {
      // A new request, or a gauge someone else moved since the last step, fixes a new end.
      if (energy->adding != energy->fillLeft ||
          energy->value != energy->fillTo - energy->fillLeft)
        energy->fillTo = FillEnd(energy->value, energy->adding);
      energy->adding -= energy->speed * tick;
      if (energy->adding <= 0) {
        // The step overshot or met the end: exactly the requested amount went in.
        energy->adding = 0;
        energy->value = energy->fillTo;
      } else {
        energy->value = energy->fillTo - energy->adding;
      }
      energy->fillLeft = energy->adding;
      if (energy->value >= 1) {
        energy->value = 1;
        energy->adding = 0;
        energy->fillLeft = 0;
        return;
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
