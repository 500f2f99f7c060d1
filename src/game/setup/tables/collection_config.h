#pragma once
// The collection book's lists by map, built on first use: the finds shown on each map's page and
// the four whose discovery completes the page.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/setup/tables/item_type.h"

namespace drelmoor {

class CollectionConfig {
 public:
  using NameList = std::vector<std::string>;

  // By map 0 to 6: the four finds whose discovery completes the page and unlocks its award.
  static const std::vector<NameList>& neededs();
  // By map 0 to 6: the finds shown on the page, in page order.
  static const std::vector<NameList>& collecteds();
  // Every name of the enumeration with its kind.
  static const ItemTypeNameMap& itemDic();

  // The kind of `name`; nothing for a name that is not one of the enumeration's.
  static std::optional<ItemType> GetByName(std::string_view name);
  // One map's lists; an empty list for a map outside 0 to 6.
  static const NameList& NeededsOf(int map);
  static const NameList& CollectedsOf(int map);
};

}  // namespace drelmoor
