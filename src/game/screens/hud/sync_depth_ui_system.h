#pragma once
// Computes the miner's current depth, once per frame, and shows it on the depth gauge with the
// best depth and the depth of the map's bottom, and on the depth line of the run end.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/player.h"
#include "game/progression/level.h"
#include "game/screens/hud/depth_ui.h"
#include "game/setup/tables/map_config.h"

namespace drelmoor {

// `Player.depth` = the miner's row (curPos x + y) + `Player.offset` + 1 when the run's starting
// depth (`FirstDigging.depth`) is odd. No other code computes it. The marker slides from +750
// (depth 0) through 0 (half the bottom depth) to -750, where it stops.
class SyncDepthUISystem : public UpdateSystem {
 public:
  struct GF : IFilteGlobal<DepthUI, Player, Level, MapConfig> {};
  using Filters = FilterSet<GF>;
  void update(float tick) override;

  // The gauge's length, in logical pixels; its origin is its middle.
  static constexpr float kGaugeLength = 1500;
  // The marker's local y at `depth` on a map whose bottom shows as `final`.
  static float MarkerY(int depth, int final);
};

}  // namespace drelmoor
