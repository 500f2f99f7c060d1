/*
 * Takes the gold column of the kind list at compile time and answers gold and rarity lookups from
 * it. The leading run of non-negative gold values sets the length of `values`, so a kind's number
 * is its index and `Has` is a plain range check. Rarity is separate: a linear search through a
 * short hand-written list.
 */
#include "game/setup/tables/item_config.h"

#include <algorithm>
#include <array>

namespace drelmoor {
namespace {

constexpr std::array<int, kItemTypeCount> kGold = {
#define DRELMOOR_ITEM_GOLD(name, gold, texture) gold,
    DRELMOOR_ITEM_KINDS(DRELMOOR_ITEM_GOLD)
#undef DRELMOOR_ITEM_GOLD
};

// The kinds with a gold value come first, so `values` can be indexed by kind.
constexpr int GoldPrefixLength() {
  int n = 0;
  while (n < kItemTypeCount && kGold[n] >= 0) ++n;
  // A gold value after the first kind without one would be cut off by the prefix copy, so the
  // result becomes -1 and the static_assert stops the build.
  for (int i = n; i < kItemTypeCount; ++i) {
    if (kGold[i] >= 0) return -1;
  }
  return n;
}
static_assert(GoldPrefixLength() == 53, "gold values for amber to zinc4, none for Tnt and Boss");

}  // namespace

ItemConfig::ItemConfig()
    : values(kGold.begin(), kGold.begin() + GoldPrefixLength()),
      rares{ItemType::humanskull, ItemType::bottle,      ItemType::fishbone, ItemType::dinoskull,
            ItemType::trashcan,   ItemType::oldcassette, ItemType::skate,    ItemType::olddagger,
            ItemType::bone,       ItemType::greekvase,   ItemType::TV,       ItemType::Walkman,
            ItemType::amber,      ItemType::claypot} {}

bool ItemConfig::isRare(ItemType type) const {
  return std::find(rares.begin(), rares.end(), type) != rares.end();
}

bool ItemConfig::Has(ItemType type) const {
  // Tnt (53) and Boss (54) fail the upper check, as the last index of `values` is 52.
  const int value = static_cast<int>(type);
  return value >= 0 && value < static_cast<int>(values.size());
}

int ItemConfig::GetGold(ItemType type) const {
  return Has(type) ? values[static_cast<size_t>(type)] : 0;
}

}  // namespace drelmoor
