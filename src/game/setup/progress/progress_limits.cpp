#include "game/setup/progress/progress_limits.h"

#include <algorithm>

#include "game/progression/prop_count.h"
#include "game/setup/tables/prop_config.h"

namespace drelmoor::ProgressLimits {

int MaxUpgradeLevel(int map, int upgrade) {
  // The tables are fixed content; the start-up copy on global entity 0 holds the same values.
  static const PropConfig tables;
  switch (upgrade) {
    case PropId::holeDeep:
      // A hole level indexes both the map's price list and the depth list.
      return std::min(tables.HoleMax(map),
                      static_cast<int>(tables.Count[PropId::holeDeep].size()) - 1);
    case PropId::dig:
      // The map's own top level, within the digs-per-run list.
      return std::min(tables.DigMax(map), static_cast<int>(tables.Count[PropId::dig].size()) - 1);
    case PropId::offline:
      return kOfflineMaxLevel;
    default:
      return 0;
  }
}

}  // namespace drelmoor::ProgressLimits
