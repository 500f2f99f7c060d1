#pragma once
// Loads the bulk progress from the store into global entity 0 (a start-up command).

#include "framework/filter.h"
#include "framework/system.h"
#include "game/progression/gold.h"
#include "game/progression/level.h"
#include "game/progression/prop_count.h"

namespace drelmoor {

// Reads gold, the current map and the auto-dig uses, then every map's unlock flag, upgrade
// levels, purchase counters and interstitial counters into `LvData` (each row created anew).
// Absent keys read as their defaults (Keys); every key is read through its type and range
// (SavedInts): gold and counts 0 or more, the map into 0..6 and onto an unlocked map (the nearest
// open one below), upgrade levels into what their map allows. Finally the upgrade counters are pointed at the current map's rows, so the upgrade
// values computed next at start-up see the saved levels. The unclaimed offline total
// ("dr_offlineTotal") is loaded while "dr_time" exists. `LvData`, `AutoDigLimit` and `Offline`
// are used when global entity 0 carries them.
class LoadData : public CommondSystem {
 public:
  struct fg : IFilteGlobal<Gold, PropCount, Level> {};
  using Filters = FilterSet<fg>;

  void Execute() override;
};

}  // namespace drelmoor
