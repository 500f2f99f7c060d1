#pragma once
// The run reached the bottom of its map: the next map opens if it was still locked.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/progression/level.h"
#include "game/progression/prop_count.h"

namespace drelmoor {

// Queued by the finish screen when the run reached the map's bottom. Every time: the energy bar
// and the best depth start again from 0 and the progress is saved. When the next map (capped at
// the last one) was locked: it is unlocked, the level moves up to it (never past the last map),
// `Level.isUp` is set, and the upgrade levels, free-upgrade counters and interstitial counters of
// every map below the new level start again from 0.
class LvUp : public CommondSystem {
 public:
  struct GF : IFilteGlobal<Level, PropCount> {};
  using Filters = FilterSet<GF>;
  void Execute() override;
};

}  // namespace drelmoor
