#pragma once
// Writes the bulk progress of global entity 0 to the store (queued after every change of it).

#include "framework/filter.h"
#include "framework/system.h"
#include "game/progression/gold.h"
#include "game/progression/level.h"
#include "game/progression/prop_count.h"

namespace drelmoor {

// Writes, in this order: gold, the current map, the auto-dig uses; every map's unlock flag (1 or
// 0); for every map and every entry of its upgrade row the level then the purchase counter; for
// every map and every entry of its interstitial row the counter. After a load that is
// 3 + 7 + 42 + 14 = 66 keys, and nothing else. `LvData` and `AutoDigLimit` are written when
// global entity 0 carries them.
class SaveData : public CommondSystem {
 public:
  struct fg : IFilteGlobal<Gold, PropCount, Level> {};
  using Filters = FilterSet<fg>;

  void Execute() override;
};

}  // namespace drelmoor
