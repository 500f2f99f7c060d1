/*
 * Builds the collection book's name lists by map and hands out single pages. The rows are written
 * as ItemType values, and Names turns them into text the first time each list is asked for; after
 * that the same static list is returned. NeededsOf and CollectedsOf go through Page, which checks
 * the map number.
 */
#include "game/setup/tables/collection_config.h"

#include <initializer_list>

namespace drelmoor {
namespace {

// The lists are written as kinds, so a misspelt find does not compile, and stored as names.
std::vector<CollectionConfig::NameList> Names(
    std::initializer_list<std::initializer_list<ItemType>> pages) {
  std::vector<CollectionConfig::NameList> lists;
  for (const auto& page : pages) {
    // This reference holds while the page is filled, because the outer list grows only at the next
    // page.
    CollectionConfig::NameList& names = lists.emplace_back();
    for (ItemType type : page) names.push_back(ItemTypeName(type));
  }
  return lists;
}

// The result is a reference, so the empty answer has to be a lasting object too. With seven pages,
// map 6 gives the last one, and 7 or -1 the shared empty list.
const CollectionConfig::NameList& Page(const std::vector<CollectionConfig::NameList>& lists,
                                       int map) {
  static const CollectionConfig::NameList none;
  return map >= 0 && map < static_cast<int>(lists.size()) ? lists[map] : none;
}

}  // namespace

// Each find here also stands in the same row of collecteds; without that a page would need a find
// it does not show.
const std::vector<CollectionConfig::NameList>& CollectionConfig::neededs() {
  using enum ItemType;
  static const std::vector<NameList> lists = Names({
      {diamond1, crystal, silver1, humanskull},
      {diamond2, gold2, emerald, bottle},
      {obsidian1, fishbone, coral, platinum},
      {dinoskull, trashcan, radium, sapphire},
      {uranium, oldcassette, skate, olddagger},
      {copper3, greekvase, TV, bigcrystal},
      {Walkman, amber, BigEmerald, claypot},
  });
  return lists;
}

const std::vector<CollectionConfig::NameList>& CollectionConfig::collecteds() {
  using enum ItemType;
  // Rows differ in length, from six finds on map 0 to nine on map 3, so a reader must go by the
  // row's size.
  static const std::vector<NameList> lists = Names({
      {iron1, diamond1, silver1, gold1, crystal, humanskull},
      {diamond2, zinc1, gold2, emerald, bottle, iron2},
      {obsidian1, silver2, fishbone, copper2, coral, platinum, diamond3},
      {radium, dinoskull, iron3, trashcan, platinum1, silver3, gold3, platinum2, sapphire},
      {uranium, zinc2, oldcassette, obsidian2, diamond4, skate, ruby4, olddagger},
      {copper3, bone, ruby1, greekvase, copper4, TV, bigcrystal, gold4, zinc4},
      {Walkman, silver4, ruby3, obsidian3, amber, platinum3, BigEmerald, claypot},
  });
  return lists;
}

const ItemTypeNameMap& CollectionConfig::itemDic() {
  return ItemTypeByName();
}

std::optional<ItemType> CollectionConfig::GetByName(std::string_view name) {
  return ParseItemType(name);
}

const CollectionConfig::NameList& CollectionConfig::NeededsOf(int map) {
  return Page(neededs(), map);
}

const CollectionConfig::NameList& CollectionConfig::CollectedsOf(int map) {
  return Page(collecteds(), map);
}

}  // namespace drelmoor
