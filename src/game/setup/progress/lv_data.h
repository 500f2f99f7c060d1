#pragma once
// The per-map progress (a component of global entity 0): unlock flags, upgrade levels, purchase
// counters and interstitial counters of maps 0 to 6. LoadData fills it, SaveData writes it.

#include <array>

#include "framework/component.h"
#include "game/progression/level.h"
#include "game/setup/progress/int_row.h"

namespace drelmoor {

// The interstitial counters of a map: slot 0 counts finish screens, slot 1 purchases.
inline constexpr int kLimitCountSlots = 2;

struct LvData : IComponent {
  // Map open. Map 0 is always open once the progress is loaded.
  std::array<bool, Level::MAX> unlocked{};
  // By map, by upgrade (PropId): the level bought on that map.
  std::array<IntRow, Level::MAX> currents;
  // By map, by upgrade: paid purchases since that upgrade's last free level.
  std::array<IntRow, Level::MAX> used;
  // By map, by slot: the interstitial counters.
  std::array<IntRow, Level::MAX> limitCounts;
  // The rows start empty; LoadData gives every row its entries. Components that take a row
  // (the upgrade counters of the current map) share it, so their changes land here.
};

}  // namespace drelmoor
