// The collection book's lists by map and the look-up of finds by name.

#include "game/setup/tables/collection_config.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/setup/tables/map_config.h"

namespace drelmoor {
namespace {

using NameList = CollectionConfig::NameList;

// Compares the collection book with a copy of its design and with the tables it depends on. Each
// page has the finds needed to complete it and the finds it shows, both held as names. The tests
// check the lists themselves, then that each needed find is shown and each shown find occurs in a
// band of the same map, and last the look-up from name to kind. A name misspelt in the book
// therefore fails in the look-up, not only in the comparison.
struct Page {
  int map;
  NameList neededs;
  NameList collecteds;
};

const std::vector<Page>& DesignedPages() {
  // Built on the first call and kept, so the returned reference stays valid for as long as the
  // tests run.
  static const std::vector<Page> pages = {
      {0,
       {"diamond1", "crystal", "silver1", "humanskull"},
       {"iron1", "diamond1", "silver1", "gold1", "crystal", "humanskull"}},
      {1,
       {"diamond2", "gold2", "emerald", "bottle"},
       {"diamond2", "zinc1", "gold2", "emerald", "bottle", "iron2"}},
      {2,
       {"obsidian1", "fishbone", "coral", "platinum"},
       {"obsidian1", "silver2", "fishbone", "copper2", "coral", "platinum", "diamond3"}},
      {3,
       {"dinoskull", "trashcan", "radium", "sapphire"},
       {"radium", "dinoskull", "iron3", "trashcan", "platinum1", "silver3", "gold3", "platinum2",
        "sapphire"}},
      {4,
       {"uranium", "oldcassette", "skate", "olddagger"},
       {"uranium", "zinc2", "oldcassette", "obsidian2", "diamond4", "skate", "ruby4", "olddagger"}},
      {5,
       {"copper3", "greekvase", "TV", "bigcrystal"},
       {"copper3", "bone", "ruby1", "greekvase", "copper4", "TV", "bigcrystal", "gold4", "zinc4"}},
      {6,
       {"Walkman", "amber", "BigEmerald", "claypot"},
       {"Walkman", "silver4", "ruby3", "obsidian3", "amber", "platinum3", "BigEmerald", "claypot"}},
  };
  return pages;
}

class CollectionConfigTest : public ::testing::Test {};

TEST_F(CollectionConfigTest, PagesListTheDesignedFinds) {
  // The sizes are asserted first because the loop indexes both lists by map, and a short list
  // would be read past its end.
  ASSERT_EQ(CollectionConfig::neededs().size(), 7u);
  ASSERT_EQ(CollectionConfig::collecteds().size(), 7u);
  for (const Page& page : DesignedPages()) {
    SCOPED_TRACE(page.map);
    EXPECT_EQ(CollectionConfig::neededs()[page.map], page.neededs);
    EXPECT_EQ(CollectionConfig::collecteds()[page.map], page.collecteds);
    // Comparing addresses shows that the look-up hands out the table's own list and not an equal
    // one stored elsewhere.
    EXPECT_EQ(&CollectionConfig::NeededsOf(page.map), &CollectionConfig::neededs()[page.map]);
    EXPECT_EQ(&CollectionConfig::CollectedsOf(page.map), &CollectionConfig::collecteds()[page.map]);
  }
}

// A page can only be completed with finds that it shows and that its map's bands hold.
TEST_F(CollectionConfigTest, EveryListedFindIsShownOnItsPageAndLiesInItsMap) {
  // The bands come from a default-built MapConfig, so the book is checked against the map tables
  // and not against a second list kept by hand.
  const MapConfig maps;
  for (int map = 0; map < 7; ++map) {
    SCOPED_TRACE(map);
    const NameList& shown = CollectionConfig::collecteds()[map];
    for (const std::string& name : CollectionConfig::neededs()[map]) {
      EXPECT_NE(std::find(shown.begin(), shown.end(), name), shown.end()) << name;
    }
    for (const std::string& name : shown) {
      const auto type = CollectionConfig::GetByName(name);
      // Has to stop the test, because the type is dereferenced in the search below.
      ASSERT_TRUE(type.has_value()) << name;
      const auto& bands = maps.datas[map].datas;
      // One band of the map is enough: a find may lie at a single depth and still be collected.
      EXPECT_TRUE(std::any_of(bands.begin(), bands.end(), [&](const SubMapData& band) {
        return std::find(band.types.begin(), band.types.end(), *type) != band.types.end();
      })) << name;
    }
  }
}

TEST_F(CollectionConfigTest, ItemDicMapsEveryNameToItsKind) {
  const ItemTypeNameMap& dic = CollectionConfig::itemDic();
  // The 53 finds plus Tnt and Boss, which have names although no page lists them.
  EXPECT_EQ(dic.size(), 55u);
  struct Case {
    const char* name;
    ItemType type;
  };
  const Case cases[] = {{"amber", ItemType::amber},
                        {"BigEmerald", ItemType::BigEmerald},
                        {"humanskull", ItemType::humanskull},
                        {"TV", ItemType::TV},
                        {"zinc4", ItemType::zinc4},
                        {"Tnt", ItemType::Tnt},
                        {"Boss", ItemType::Boss}};
  for (const Case& c : cases) {
    EXPECT_EQ(dic.at(c.name), c.type) << c.name;
    // The look-up returns an optional, which equals a kind only when it holds one, so an empty
    // result fails here as well.
    EXPECT_EQ(CollectionConfig::GetByName(c.name), c.type) << c.name;
  }
}

TEST_F(CollectionConfigTest, UnknownNamesAndMapsGiveEmptyResults) {
  // Case counts: "BigEmerald" is a known name, but with a small first letter it is not found.
  EXPECT_EQ(CollectionConfig::GetByName("bigEmerald"), std::nullopt);
  EXPECT_EQ(CollectionConfig::GetByName(""), std::nullopt);
  // The values -1 and 7 lie just outside the maps 0 to 6. They must give an empty list, so a
  // caller can loop over the result without checking the map first.
  for (int map : {-1, 7, 100}) {
    EXPECT_TRUE(CollectionConfig::NeededsOf(map).empty()) << map;
    EXPECT_TRUE(CollectionConfig::CollectedsOf(map).empty()) << map;
  }
}

}  // namespace
}  // namespace drelmoor
