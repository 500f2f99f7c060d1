#pragma once
// Per frame: fills every energy gauge by its requested amount at its speed, then calls its
// `over` once, on the frame after the amount is in. A gauge that reaches 1 drops the rest of its
// amount, and the gauges after it wait for the next frame.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/energy.h"

namespace drelmoor {

class AddEnergySystem : public UpdateSystem {
 public:
  struct CF : IFilteComponent<Energy> {};
  using Filters = FilterSet<CF>;
  void update(float tick) override;
};

}  // namespace drelmoor
