#pragma once
// Per frame during the lift ride: the camera's height above the miner follows the animated
// value on global entity 0.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/player.h"
#include "toolkit/animators/animator_components.h"

namespace drelmoor {

class SyncFlowOffsetSystem : public UpdateSystem {
 public:
  struct GF : IFilteGlobal<FlowPlayer, AnimAddedValue> {};
  using Filters = FilterSet<GF>;
  void update(float tick) override;
};

}  // namespace drelmoor
