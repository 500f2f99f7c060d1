/*
 * Builds the upgrade tables and reads them by level and map. Hole prices are computed once per map
 * in the constructor, while depths, dig counts and highest levels are written out. Most readers
 * clamp their index, but `HolePrice` reports a level outside its list as no price.
 */
#include "game/setup/tables/prop_config.h"

#include <algorithm>

namespace drelmoor {
namespace {

constexpr int kMapCount = 7;

// Entry 0 is `first`; each later entry is the one before times 6/5, rounded down, up to entry 19
// and times 28/25, rounded down, from entry 20 on.
std::vector<int> HoleDeepPrices(int first, int length) {
  // Each rounded price feeds the next, so the list cannot be replaced by a power formula: from 200
  // it runs 240, 288, 345 (from 345.6), 414.
  std::vector<int> prices;
  prices.reserve(length);
  int price = first;
  for (int entry = 0; entry < length; ++entry) {
    // Tested first because entry 20 and later would also pass the `entry >= 1` test.
    if (entry >= 20) {
      price = price * 28 / 25;
    } else if (entry >= 1) {
      price = price * 6 / 5;
    }
    prices.push_back(price);
  }
  return prices;
}

int Clamped(const std::vector<int>& list, int index) {
  if (list.empty()) return 0;
  return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

int ClampMap(int map) {
  return std::clamp(map, 0, kMapCount - 1);
}

}  // namespace

PropConfig::PropConfig()
    : Count{
          // holeDeep: starting depth by level 0 to 34.
          {3,  4,  5,  6,  7,  8,  9,  10, 11, 13,  15,  17,  19,  21,  24,  27,  30, 33,
           37, 41, 46, 51, 57, 63, 70, 77, 85, 94, 104, 115, 127, 140, 154, 170, 187},
          // dig: digs per run by level 0 to 62.
          {15,  16,  17,  18,  19,  20,  22,  24,  26,  28,  30,  33,  36,  39,  42,  46,
           50,  54,  58,  62,  67,  72,  77,  82,  87,  93,  99,  105, 111, 117, 124, 131,
           138, 145, 152, 160, 168, 176, 184, 192, 201, 210, 219, 228, 237, 246, 255, 264,
           273, 282, 291, 300, 309, 318, 327, 336, 345, 354, 363, 372, 381, 390, 399},
      },
      Max{
          {18, 25, 31, 37, 41, 49, 53},
          {17, 21, 25, 28, 31, 33, 36},
      } {
  // The last map's 35 entries make its top hole level 34, which is also the last level in
  // `Count[holeDeep]`.
  const int holeLengths[kMapCount] = {17, 21, 25, 28, 31, 33, 35};
  std::vector<std::vector<int>> hole;
  for (int map = 0; map < kMapCount; ++map) {
    hole.push_back(HoleDeepPrices(200 + 30 * map, holeLengths[map]));
  }
  // The push order has to follow `PropId`: holeDeep is index 0 and dig is index 1.
  Cast.push_back(std::move(hole));
  Cast.push_back(std::vector<std::vector<int>>(kMapCount));
}

int PropConfig::HoleDepth(int level) const {
  return Clamped(Count[PropId::holeDeep], level);
}

int PropConfig::DigCount(int level) const {
  return Clamped(Count[PropId::dig], level);
}

int PropConfig::DigMax(int map) const {
  return Clamped(Max[PropId::dig], map);
}

const std::vector<int>& PropConfig::HolePrices(int map) const {
  return Cast[PropId::holeDeep][ClampMap(map)];
}

int PropConfig::HoleMax(int map) const {
  return static_cast<int>(HolePrices(map).size()) - 1;
}

std::optional<int> PropConfig::HolePrice(int map, int level) const {
  const std::vector<int>& prices = HolePrices(map);
  // Not clamped, so a level past the top is not given the last price: map 0 has 17 entries, level
  // 16 has a price and level 17 has none.
  if (level < 0 || level >= static_cast<int>(prices.size())) return std::nullopt;
  return prices[level];
}

}  // namespace drelmoor
