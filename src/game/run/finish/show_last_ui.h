#pragma once
// After the replay of the run's finds: a second later the caption over the result grid shows,
// half a second after that the newly discovered finds are presented and then the finish panel.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/player.h"
#include "game/progression/gold.h"
#include "game/progression/level.h"
#include "game/setup/tables/map_config.h"

namespace drelmoor {

class ShowLastUI : public CommondSystem {
 public:
  struct gf : IFilteGlobal<Player, Level, MapConfig, Gold> {};
  using Filters = FilterSet<gf>;
  void Execute() override;

  // Seconds from the end of the replay to the caption, and from the caption to the discoveries.
  static constexpr float kCaptionDelay = 1.0f;
  static constexpr float kDiscoverDelay = 0.5f;
};

}  // namespace drelmoor
