#pragma once
// Turns the upgrade levels of the current map into their effects (the opening hole's depth, the
// digs per run, the offline rate) and the prices of their next levels.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/dig_count.h"
#include "game/digsite/first_digging.h"
#include "game/progression/level.h"
#include "game/progression/prop_count.h"
#include "game/setup/tables/prop_config.h"

namespace drelmoor {

class InitPropValues : public CommondSystem {
 public:
  struct gf : IFilteGlobal<PropCount, Level, PropConfig, FirstDigging, DigCount> {};
  using Filters = FilterSet<gf>;
  void Execute() override;

  // The offline income, in gold per minute, at offline level `level`.
  static float OfflineRate(int level);
};

}  // namespace drelmoor
