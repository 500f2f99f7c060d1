#pragma once
// The upgrade counters (a component of global entity 0): every array has one entry per upgrade,
// indexed by PropId.

#include <array>

#include "framework/component.h"
#include "game/setup/progress/int_row.h"
#include "game/setup/tables/prop_id.h"

namespace drelmoor {

// The number of upgrades (`holeDeep`, `dig`, `offline`).
inline constexpr int kPropCount = 3;
// The highest level of the offline upgrade, on every map. Its price grows by a fifth per level
// and would leave the int range a few levels above this.
inline constexpr int kOfflineMaxLevel = 86;

struct PropCount : IComponent {
  // The highest level of each upgrade on the current map (computed with the upgrade values).
  std::array<int, kPropCount> maxCount{};
  // The levels bought. Not owned: the start screen points it at the current map's row of the
  // saved progress (`LvData.currents`), so purchases land there and are saved with it.
  IntRow currentCount{kPropCount};
  // The price of each upgrade's next level (computed with the upgrade values).
  std::array<int, kPropCount> cast{};
  // Paid purchases since the upgrade's last free level; above 4 a free-upgrade offer is pending.
  // Not owned, like `currentCount` (`LvData.used`).
  IntRow useCount{kPropCount};
  // Nothing uses it.
  int bounsCount = 0;
};

}  // namespace drelmoor
