/*
 * Converts between kinds and their names, with both directions built from the kind list so they
 * cannot drift apart. `Names` is filled on first use, and the map behind `ParseItemType` is filled
 * from it.
 */
#include "game/setup/tables/item_type.h"

#include <array>

namespace drelmoor {
namespace {

const std::array<std::string, kItemTypeCount>& Names() {
  static const std::array<std::string, kItemTypeCount> names = {
#define DRELMOOR_ITEM_NAME(name, gold, texture) #name,
      DRELMOOR_ITEM_KINDS(DRELMOOR_ITEM_NAME)
#undef DRELMOOR_ITEM_NAME
  };
  return names;
}

}  // namespace

const std::string& ItemTypeName(ItemType type) {
  // Static because the function returns a reference, which has to outlive the call.
  static const std::string none;
  const int value = static_cast<int>(type);
  return value >= 0 && value < kItemTypeCount ? Names()[value] : none;
}

const ItemTypeNameMap& ItemTypeByName() {
  static const ItemTypeNameMap map = [] {
    ItemTypeNameMap built;
    for (int value = 0; value < kItemTypeCount; ++value) {
      built.emplace(Names()[value], static_cast<ItemType>(value));
    }
    return built;
  }();
  return map;
}

std::optional<ItemType> ParseItemType(std::string_view name) {
  const auto& map = ItemTypeByName();
  // The map's `std::less<>` comparator accepts a string_view directly, so no temporary std::string
  // is built.
  const auto found = map.find(name);
  if (found == map.end()) return std::nullopt;
  return found->second;
}

}  // namespace drelmoor
