#pragma once
// Removes the previous run's result list when the next run is prepared, and forgets the previous
// run's straight-down first dig.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/run/over_head_ui.h"

namespace drelmoor {

class ClearPreData : public CommondSystem {
 public:
  struct GF : IFilteGlobal<OverHeadUI> {};
  using Filters = FilterSet<GF>;
  void Execute() override;
};

}  // namespace drelmoor
