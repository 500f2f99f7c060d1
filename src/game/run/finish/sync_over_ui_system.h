#pragma once
// Per frame while the finish panel's depth bar fills: the fill, the marker riding on its end and
// the marker's depth label follow the bar's Energy.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/energy.h"
#include "game/run/over_distance_ui.h"

namespace drelmoor {

class SyncOverUISystem : public UpdateSystem {
 public:
  struct cf : IFilteGlobal<Energy, OverDistanceUI> {};
  using Filters = FilterSet<cf>;
  void update(float tick) override;
};

}  // namespace drelmoor
