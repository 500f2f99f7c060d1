#pragma once
// Shows the energy gauge on its bar: the fill and the percentage.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/energy.h"
#include "game/screens/hud/energy_ui.h"

namespace drelmoor {

// The percentage is rounded to the nearest integer, halves toward zero (12.5% shows 12%).
class SyncEneryUISystem : public UpdateSystem {
 public:
  struct GF : IFilteGlobal<Energy, EnergyUI> {};
  using Filters = FilterSet<GF>;
  void update(float tick) override;
};

}  // namespace drelmoor
