#pragma once
// The ranges a loaded value must lie in before the tables are indexed with it.

namespace drelmoor::ProgressLimits {

// Highest level of upgrade `upgrade` (PropId) on map `map` (0 to 6) that the upgrade tables
// allow: the last entry of the map's hole price list, the map's top dig level (within the
// digs-per-run list), and the offline upgrade's top level.
int MaxUpgradeLevel(int map, int upgrade);

}  // namespace drelmoor::ProgressLimits
