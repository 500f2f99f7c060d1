#pragma once
// One map: its stack of depth bands and which finds each band can hold.
//
// A depth is a ground row (x + y of a cell), in metres from the surface. Bands are contiguous from
// 0; finds bands alternate with empty two-row bands, whose cells start out dug.

#include <string>
#include <vector>

#include "game/setup/tables/item_type.h"

namespace drelmoor {

struct ItemConfig;

struct SubMapData {
  SubMapData() = default;
  // A band from `minDepth` up to (not including) `maxDepth`; `bounds` are the cumulative upper
  // bounds of `kinds` in percent. Throws std::invalid_argument when the two lists differ in length
  // or the band is inverted.
  SubMapData(int minDepth, int maxDepth, std::vector<float> bounds, std::vector<ItemType> kinds);

  // First depth of the band.
  int minDepth = 0;
  // First depth after the band.
  int maxDepth = 0;
  // The kinds that can lie in the band, in stored order; empty for an empty band.
  std::vector<ItemType> types;
  // One cumulative bound per kind, in percent: a draw r from 0 to 100 picks, scanning from the
  // last kind to the first, the kind whose previous bound (0 for the first) ≤ r < its own bound.
  // Empty for an empty band.
  std::vector<float> rates;
};

struct MapData {
  MapData() = default;
  MapData(std::string name, std::vector<SubMapData> bands);

  // Only the first three maps have one; the game does not show it.
  std::string name;
  // The depth bands in depth order.
  std::vector<SubMapData> datas;
  // The non-rare kinds of every band in order, duplicates kept; built by the first
  // `GetTotalTypes`.
  std::vector<ItemType> total;

  // The map's total depth: the last band's end + 2 (2 when the map has no band).
  int max() const;
  // The depth shown to the player: `max()` - 1.
  int showedMax() const { return max() - 1; }
  // The first band with minDepth ≤ y < maxDepth, or null when y lies outside every band.
  const SubMapData* GetSub(int y) const;
  // `total`, built on the first call by walking the bands and each band's kinds in order and
  // keeping the kinds `itemConfig` does not call rare. Later calls return the same list.
  const std::vector<ItemType>& GetTotalTypes(const ItemConfig& itemConfig);
};

}  // namespace drelmoor
