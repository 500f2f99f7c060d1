#pragma once
// Shows the auto-dig uses left on the button, or the video sign when none is left.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/auto_dig_limit.h"
#include "game/screens/hud/auto_dig_ui.h"

namespace drelmoor {

// The counter and its backing show exactly while `AutoDigLimit.cur` is not 0 (a negative count
// shows too); the video sign exactly while it is 0.
class SyncAutoDigLimitSystem : public UpdateSystem {
 public:
  struct GF : IFilteGlobal<AutoDigUI, AutoDigLimit> {};
  using Filters = FilterSet<GF>;
  void update(float tick) override;
};

}  // namespace drelmoor
