#pragma once
// Per frame: every entry of the run's result list shows its count and, for a new or rare find,
// its tag.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/run/over_head_ui.h"
#include "game/screens/collection/discovered_items.h"

namespace drelmoor {

class SyncOverHeadUISystem : public UpdateSystem {
 public:
  struct FG : IFilteComponent<HeadInfo, OverHeadPrefabUI> {};
  using Filters = FilterSet<FG>;
  void update(float tick) override;
};

}  // namespace drelmoor
