/*
 * Turns the texture column of the kind list into a map from kind to texture name. The array index
 * serves as the kind because the array and the enumeration expand the same list.
 */
#include "game/setup/tables/resouse_config.h"

#include <array>
#include <string_view>

namespace drelmoor {
namespace {

constexpr std::array<std::string_view, kItemTypeCount> kTexture = {
#define DRELMOOR_ITEM_TEXTURE(name, gold, texture) texture,
    DRELMOOR_ITEM_KINDS(DRELMOOR_ITEM_TEXTURE)
#undef DRELMOOR_ITEM_TEXTURE
};

}  // namespace

ResouseConfig::ResouseConfig() {
  for (int value = 0; value < kItemTypeCount; ++value) {
    if (!kTexture[value].empty()) {
      itemName.emplace(static_cast<ItemType>(value), std::string(kTexture[value]));
    }
  }
}

}  // namespace drelmoor
