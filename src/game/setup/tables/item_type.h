#pragma once
// The kinds of finds that lie in the ground. Their names are also text: saved discovery keys and
// the collection lists are written with them, so they keep their exact spelling and case.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/helpers/enum_helper.h"

namespace drelmoor {

// Every kind in value order, with its gold value (-1: none) and texture name ("": none). The
// enumeration, the names, `ItemConfig.values` and `ResouseConfig.itemName` are all built from this
// one list.
#define DRELMOOR_ITEM_KINDS(X)      \
  X(amber, 200, "amber1")           \
  X(bigcrystal, 130, "BigCrystal1") \
  X(BigEmerald, 140, "Emerald2")    \
  X(bone, 200, "Bone1")             \
  X(bottle, 120, "Bottle1")         \
  X(claypot, 230, "Claypot1")       \
  X(copper2, 40, "Copper2")         \
  X(copper3, 55, "Copper3")         \
  X(copper4, 75, "Copper4")         \
  X(coral, 75, "Coral1")            \
  X(crystal, 65, "Crystal1")        \
  X(diamond1, 25, "Diamonds1")      \
  X(diamond2, 40, "Diamonds2")      \
  X(diamond3, 55, "Diamonds3")      \
  X(diamond4, 75, "Diamonds4")      \
  X(dinoskull, 160, "Dinoskull1")   \
  X(emerald, 70, "Emerald1")        \
  X(fishbone, 140, "Fishbone1")     \
  X(gold1, 55, "gold1")             \
  X(gold2, 90, "gold2")             \
  X(gold3, 120, "gold3")            \
  X(gold4, 165, "gold4")            \
  X(greekvase, 200, "Vase1")        \
  X(humanskull, 100, "humanskull1") \
  X(iron1, 20, "iron1")             \
  X(iron2, 30, "iron2")             \
  X(iron3, 45, "iron3")             \
  X(obsidian1, 35, "Obsidian1")     \
  X(obsidian2, 55, "Obsidian2")     \
  X(obsidian3, 60, "Obsidian3")     \
  X(oldcassette, 130, "Oldarmor1")  \
  X(olddagger, 100, "olddagger1")   \
  X(platinum, 60, "Platinum1")      \
  X(platinum1, 95, "Platinum2")     \
  X(platinum2, 130, "Platinum3")    \
  X(platinum3, 165, "Platinum4")    \
  X(radium, 40, "Radium1")          \
  X(ruby1, 60, "Ruby1")             \
  X(ruby3, 90, "Ruby2")             \
  X(ruby4, 120, "Ruby3")            \
  X(sapphire, 100, "Shell1")        \
  X(silver1, 50, "Silver1")         \
  X(silver2, 80, "Silver2")         \
  X(silver3, 110, "Silver3")        \
  X(silver4, 150, "Silver4")        \
  X(skate, 200, "Nail1")            \
  X(trashcan, 170, "Trashcan1")     \
  X(TV, 180, "Map1")                \
  X(uranium, 45, "Amethyst1")       \
  X(Walkman, 110, "Duck1")          \
  X(zinc1, 30, "Zinc1")             \
  X(zinc2, 50, "Zinc2")             \
  X(zinc4, 90, "Zinc3")             \
  X(Tnt, -1, "explosive")           \
  X(Boss, -1, "Boss1")

enum class ItemType : int {
#define DRELMOOR_ITEM_ENUMERATOR(name, gold, texture) name,
  DRELMOOR_ITEM_KINDS(DRELMOOR_ITEM_ENUMERATOR)
#undef DRELMOOR_ITEM_ENUMERATOR
};

inline constexpr int kItemTypeCount = static_cast<int>(ItemType::Boss) + 1;
static_assert(kItemTypeCount == 55, "55 kinds of finds, amber (0) to Boss (54)");

// The kind's name as written in saved keys and collection lists ("BigEmerald"); an empty text for
// a value outside the enumeration.
const std::string& ItemTypeName(ItemType type);

// Every name with its kind, built once from the kind list.
using ItemTypeNameMap = std::map<std::string, ItemType, std::less<>>;
const ItemTypeNameMap& ItemTypeByName();

// The kind of that exact name (case matters), or nothing for a name the enumeration lacks.
std::optional<ItemType> ParseItemType(std::string_view name);

// Lets EnumHelper::GetAllNameAndValue<ItemType>() list the kinds.
template <>
struct EnumNames<ItemType> {
  static const ItemTypeNameMap& entries() { return ItemTypeByName(); }
};

}  // namespace drelmoor
