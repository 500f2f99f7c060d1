// One map's bands: look-up by depth, the list of non-rare kinds, and band construction.

#include "game/setup/tables/map_data.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/setup/tables/item_config.h"
#include "game/setup/tables/map_config.h"

namespace drelmoor {
namespace {

// Checks how a SubMapData band is built and how MapData finds a band by depth and lists its
// non-rare kinds. The look-up runs on map 0 of a real MapConfig. GetTotalTypes fills total on its
// first call and returns that list afterwards, so the order of calls matters.
class SubMapDataTest : public ::testing::Test {};

TEST_F(SubMapDataTest, KeepsItsDepthsKindsAndBounds) {
  const SubMapData band(3, 9, {40, 100}, {ItemType::iron1, ItemType::gold1});
  EXPECT_EQ(band.minDepth, 3);
  EXPECT_EQ(band.maxDepth, 9);
  EXPECT_EQ(band.types, (std::vector<ItemType>{ItemType::iron1, ItemType::gold1}));
  EXPECT_EQ(band.rates, (std::vector<float>{40, 100}));
}

TEST_F(SubMapDataTest, RejectsMismatchedListsAndInvertedBands) {
  // Rates and kinds must pair up one to one, and a band may not end before it starts. Equal
  // depths, as in 5 to 5, are accepted.
  EXPECT_THROW(SubMapData(0, 5, {50}, {ItemType::iron1, ItemType::gold1}), std::invalid_argument);
  EXPECT_THROW(SubMapData(0, 5, {50, 100}, {ItemType::iron1}), std::invalid_argument);
  EXPECT_THROW(SubMapData(5, 4, {}, {}), std::invalid_argument);
  EXPECT_NO_THROW(SubMapData(5, 5, {}, {}));
}

class MapDataTest : public ::testing::Test {
 protected:
  MapConfig maps;
  // Refers into maps, so maps has to be declared, and thus initialised, first.
  MapData& map0 = maps.datas[0];
  ItemConfig items;
};

TEST_F(MapDataTest, GetSubFindsTheBandHoldingTheDepth) {
  struct Case {
    int depth;
    int band;  // -1: none
  };
  // A band holds its minDepth but not its maxDepth: 24 lies in band 0, 25 already in band 1, and
  // 52, where the last band ends, in none.
  const Case cases[] = {{0, 0},   {24, 0},  {25, 1},  {26, 1},    {27, 2},  {40, 2},   {51, 2},
                        {52, -1}, {53, -1}, {54, -1}, {1000, -1}, {-1, -1}, {-100, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    const SubMapData* band = map0.GetSub(c.depth);
    if (c.band < 0) {
      EXPECT_EQ(band, nullptr);
    } else {
      EXPECT_EQ(band, &map0.datas[c.band]);
    }
  }
}

TEST_F(MapDataTest, TotalTypesListsNonRareKindsOfEveryBandWithDuplicates) {
  using enum ItemType;
  EXPECT_TRUE(map0.total.empty());
  // humanskull is left out as a rare, while diamond1, gold1 and silver1 come twice because two
  // bands hold them.
  const std::vector<ItemType> expected = {iron1,    diamond1, silver1, gold1,
                                          diamond1, gold1,    crystal, silver1};
  EXPECT_EQ(map0.GetTotalTypes(items), expected);
  EXPECT_EQ(map0.total, expected);
}

TEST_F(MapDataTest, TotalTypesIsBuiltOnceAndThenReturnedAsIs) {
  // A copy, so that a rebuilt total could not change it as well.
  const std::vector<ItemType> first = map0.GetTotalTypes(items);
  // Without rares a rebuild would add humanskull, so an unchanged list proves the first one was
  // kept.
  ItemConfig noRares;
  noRares.rares.clear();
  const std::vector<ItemType>& again = map0.GetTotalTypes(noRares);
  EXPECT_EQ(&again, &map0.total);
  EXPECT_EQ(again, first);
}

TEST_F(MapDataTest, MapWithoutBandsIsTwoRowsDeepAndHoldsNothing) {
  MapData empty;
  EXPECT_EQ(empty.max(), 2);
  EXPECT_EQ(empty.showedMax(), 1);
  EXPECT_EQ(empty.GetSub(0), nullptr);
  EXPECT_TRUE(empty.GetTotalTypes(items).empty());
}

}  // namespace
}  // namespace drelmoor
