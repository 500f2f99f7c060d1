#pragma once
// Brings back the in-run screen and the auto-dig button when the miner has reached the bottom of
// the opening shaft, with the best-depth marker placed on the depth gauge once a best depth
// exists.

#include "framework/filter.h"
#include "framework/gobject_ref.h"
#include "framework/system.h"
#include "game/progression/level.h"
#include "game/screens/hud/depth_ui.h"
#include "game/setup/tables/map_config.h"

namespace drelmoor {

class ShowBest : public CommondSystem {
 public:
  struct GF : IFilteGlobal<GObjectRef, DepthUI, Level, MapConfig> {};
  using Filters = FilterSet<GF>;
  void Execute() override;

  // The gauge's length in its own units: the surface sits at +half, the map's bottom at -half.
  static constexpr float kGaugeLength = 1500;
};

}  // namespace drelmoor
