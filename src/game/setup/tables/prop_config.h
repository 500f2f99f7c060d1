#pragma once
// The upgrade tables (a component of global entity 0): what each level of the hole and dig
// upgrades gives, their highest levels and the hole upgrade's prices by map. The offline upgrade
// has no table; its rate and price are computed.

#include <optional>
#include <vector>

#include "framework/component.h"
#include "game/setup/tables/prop_id.h"

namespace drelmoor {

struct PropConfig : IComponent {
  // Builds the tables; the hole price lists by their rule.
  PropConfig();

  // By upgrade (`holeDeep`, `dig`), by level: the starting depth in metres (35 levels) and the
  // digs per run (63 levels).
  std::vector<std::vector<int>> Count;
  // By upgrade, by map 0 to 6: the highest level. Only `Max[dig]` is read; the hole upgrade's
  // limit is the length of its price list.
  std::vector<std::vector<int>> Max;
  // By upgrade, by map, by level k: the price of the level after k. `Cast[holeDeep][m]` starts at
  // 200 + 30m and grows by 6/5 (rounded down) up to entry 19 and by 28/25 from entry 20 on, with
  // 17, 21, 25, 28, 31, 33 and 35 entries for maps 0 to 6. `Cast[dig]` holds seven empty lists:
  // the dig price is computed from the map's finds.
  std::vector<std::vector<std::vector<int>>> Cast;

  // Safe readers for levels and maps from outside the tables (saved values, a free level granted
  // at the top): maps are clamped to 0..6 and levels into their table.
  //
  // Starting depth of hole level `level`.
  int HoleDepth(int level) const;
  // Digs per run at dig level `level`.
  int DigCount(int level) const;
  // Highest dig level on `map`.
  int DigMax(int map) const;
  // The hole price list of `map`.
  const std::vector<int>& HolePrices(int map) const;
  // Highest hole level on `map`: its price list's length - 1.
  int HoleMax(int map) const;
  // Entry `level` of the hole price list of `map`: the price of the level after `level`. At the
  // top level it is the list's last entry, which no purchase pays; nothing for a level
  // past the list (a free level granted at the top).
  std::optional<int> HolePrice(int map, int level) const;
};

}  // namespace drelmoor
