#pragma once
// The start screen between runs: the run's screens go, the start screen shows, the lift and the
// miner stand at the origin with the grass over the shaft, and the current map's upgrade levels,
// offers and interstitial counters are put in place.

#include "framework/filter.h"
#include "framework/gobject_ref.h"
#include "framework/system.h"

namespace drelmoor {

// Queued by the run set-up each time the game returns to the start screen. The per-map rows of
// LvData (of map min(Level.value, 6)) are shared, not copied, into PropCount.currentCount,
// PropCount.useCount and InterstitialLimit.limitCounts, so changes made through them are saved
// with the progress. A row not yet loaded (too short) is left unbound. Ground::max becomes the
// cell size times the map's depth times 1.5. Whatever of this global entity 0 lacks is skipped.
class ShowStartUI : public CommondSystem {
 public:
  struct GF : IFilteGlobal<GObjectRef> {};
  using Filters = FilterSet<GF>;
  void Execute() override;

  // The run's screens hidden here, and the screen shown.
  static constexpr const char* kHidden[] = {"GameUI", "FadeUI", "OverUI", "energy"};
  static constexpr const char* kStartUI = "StartUI";
  static constexpr const char* kElevator = "Elevator";
};

}  // namespace drelmoor
