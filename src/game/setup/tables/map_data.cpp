/*
 * Checks depth bands as they are built and finds the band or the kinds of a map. A `MapData` takes
 * its bands as given, so their order and continuity are up to the caller, and `max` relies on the
 * deepest band being last.
 */
#include "game/setup/tables/map_data.h"

#include <stdexcept>

#include "game/setup/tables/item_config.h"

namespace drelmoor {

SubMapData::SubMapData(int minDepth, int maxDepth, std::vector<float> bounds,
                       std::vector<ItemType> kinds)
    : minDepth(minDepth), maxDepth(maxDepth), types(std::move(kinds)), rates(std::move(bounds)) {
  // Compares the members because the parameters have already been moved from.
  if (types.size() != rates.size()) {
    throw std::invalid_argument("SubMapData: " + std::to_string(types.size()) + " kinds but " +
                                std::to_string(rates.size()) + " bounds");
  }
  if (maxDepth < minDepth) {
    throw std::invalid_argument("SubMapData: band " + std::to_string(minDepth) + "-" +
                                std::to_string(maxDepth) + " ends before it starts");
  }
}

MapData::MapData(std::string name, std::vector<SubMapData> bands)
    : name(std::move(name)), datas(std::move(bands)) {}

int MapData::max() const {
  return (datas.empty() ? 0 : datas.back().maxDepth) + 2;
}

const SubMapData* MapData::GetSub(int y) const {
  for (const SubMapData& band : datas) {
    // The end is excluded, so a shared border belongs to the later band: depth 25 in TwilightWoods
    // falls in the gap from 25 to 27.
    if (band.minDepth <= y && y < band.maxDepth) return &band;
  }
  return nullptr;
}

const std::vector<ItemType>& MapData::GetTotalTypes(const ItemConfig& itemConfig) {
  // An empty `total` means not built yet. Once filled, it does not follow later changes to `datas`
  // or to the rare kinds.
  if (total.empty()) {
    for (const SubMapData& band : datas) {
      for (ItemType type : band.types) {
        if (!itemConfig.isRare(type)) total.push_back(type);
      }
    }
  }
  return total;
}

}  // namespace drelmoor
