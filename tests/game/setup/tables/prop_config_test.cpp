// The upgrade tables: effects by level, highest levels and the hole upgrade's prices.

#include "game/setup/tables/prop_config.h"

#include <gtest/gtest.h>

namespace drelmoor {
namespace {

// Checks the tables of a default-built PropConfig and the methods that read them. The tables are
// indexed first by upgrade id, then by level in Count and by map in Max and Cast. The tests first
// fix the raw tables, then the readers that clamp a number to the nearest entry. HolePrice clamps
// the map but not the level, and gives no value for a level without a price.
class PropConfigTest : public ::testing::Test {
 protected:
  PropConfig config;
  // Indexes the table directly without clamping, so a test may pass only maps 0 to 6.
  const std::vector<int>& Hole(int map) const { return config.Cast[PropId::holeDeep][map]; }
};

TEST_F(PropConfigTest, UpgradeIdsIndexTheTables) {
  EXPECT_EQ(PropId::holeDeep, 0);
  EXPECT_EQ(PropId::dig, 1);
  // Each table has two entries, so offline is no valid index into them.
  EXPECT_EQ(PropId::offline, 2);
  EXPECT_EQ(config.Count.size(), 2u);
  EXPECT_EQ(config.Max.size(), 2u);
  EXPECT_EQ(config.Cast.size(), 2u);
}

TEST_F(PropConfigTest, LevelsGiveTheDesignedDepthsAndDigs) {
  const std::vector<int> depths = {3,  4,  5,  6,  7,   8,   9,   10,  11,  13,  15, 17,
                                   19, 21, 24, 27, 30,  33,  37,  41,  46,  51,  57, 63,
                                   70, 77, 85, 94, 104, 115, 127, 140, 154, 170, 187};
  const std::vector<int> digs = {15,  16,  17,  18,  19,  20,  22,  24,  26,  28,  30,  33,  36,
                                 39,  42,  46,  50,  54,  58,  62,  67,  72,  77,  82,  87,  93,
                                 99,  105, 111, 117, 124, 131, 138, 145, 152, 160, 168, 176, 184,
                                 192, 201, 210, 219, 228, 237, 246, 255, 264, 273, 282, 291, 300,
                                 309, 318, 327, 336, 345, 354, 363, 372, 381, 390, 399};
  // With 35 depths and 63 digs the last levels are 34 and 62, where HoleDepth and DigCount stop
  // rising.
  EXPECT_EQ(depths.size(), 35u);
  EXPECT_EQ(digs.size(), 63u);
  EXPECT_EQ(config.Count[PropId::holeDeep], depths);
  EXPECT_EQ(config.Count[PropId::dig], digs);
}

TEST_F(PropConfigTest, HighestLevelsByMap) {
  EXPECT_EQ(config.Max[PropId::dig], (std::vector<int>{17, 21, 25, 28, 31, 33, 36}));
  // These differ from what HoleMax answers: map 0 has 18 here, but HoleMax gives 16, the last
  // index of its price list.
  EXPECT_EQ(config.Max[PropId::holeDeep], (std::vector<int>{18, 25, 31, 37, 41, 49, 53}));
}

TEST_F(PropConfigTest, HolePriceListsHaveTheirLengthFirstPriceAndTopLevelByMap) {
  struct Case {
    int map;
    size_t length;
    int first;
    int topLevel;
  };
  // topLevel is the length less one, since prices are indexed by level: 17 prices make 16 the top
  // level.
  const Case cases[] = {{0, 17, 200, 16}, {1, 21, 230, 20}, {2, 25, 260, 24}, {3, 28, 290, 27},
                        {4, 31, 320, 30}, {5, 33, 350, 32}, {6, 35, 380, 34}};
  ASSERT_EQ(config.Cast[PropId::holeDeep].size(), 7u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    ASSERT_EQ(Hole(c.map).size(), c.length);
    EXPECT_EQ(Hole(c.map)[0], c.first);
    EXPECT_EQ(config.HoleMax(c.map), c.topLevel);
    // Every hole level reachable on the map has a depth.
    EXPECT_LT(c.topLevel, static_cast<int>(config.Count[PropId::holeDeep].size()));
  }
}

TEST_F(PropConfigTest, HolePricesGrowBySixFifthsThenByTwentyEightTwentyFifths) {
  // Each price is the previous one times 6/5, rounded down before the next step: 288 gives 345.6,
  // kept as 345, which gives 414.
  EXPECT_EQ(Hole(0), (std::vector<int>{200, 240, 288, 345, 414, 496, 595, 714, 856, 1027, 1232,
                                       1478, 1773, 2127, 2552, 3062, 3674}));
  struct Case {
    int map;
    int entry;
    int price;
  };
  // Rounding carries on under the later factor: 47056 x 28/25 is 52702.72, kept as 52702, which
  // then gives 59026.
  const Case cases[] = {
      {1, 19, 7312},  // the last entry grown by 6/5
      {1, 20, 8189},  // 7312 x 28/25, rounded down: the factor changes here
      {6, 31, 47056}, {6, 32, 52702}, {6, 33, 59026}, {6, 34, 66109},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Hole(c.map)[c.entry], c.price) << "map " << c.map << " entry " << c.entry;
  }
}

TEST_F(PropConfigTest, DigUpgradeHasNoPriceTableAndItsLevelsStayInsideTheDigTable) {
  // The dig row keeps an empty list per map, so indexing it by map stays valid.
  ASSERT_EQ(config.Cast[PropId::dig].size(), 7u);
  for (int map = 0; map < 7; ++map) {
    EXPECT_TRUE(config.Cast[PropId::dig][map].empty()) << map;
    // A highest level is used as an index, so it must be below the table's size: at most 36
    // against 63 entries.
    EXPECT_LT(config.Max[PropId::dig][map], static_cast<int>(config.Count[PropId::dig].size()));
  }
}

TEST_F(PropConfigTest, SafeReadersClampLevelsAndMapsIntoTheTables) {
  struct Case {
    int index;
    int holeDepth;
    int digCount;
    int digMax;
  };
  // One number goes to all three readers, and each clamps to its own table. 35 reads the last
  // depth, 187, but dig entry 35, which is 160; as a map it reads as 6, with dig maximum 36.
  const Case cases[] = {{-5, 3, 15, 17},    {0, 3, 15, 17},     {6, 9, 22, 36},
                        {7, 10, 24, 36},    {34, 187, 152, 36}, {35, 187, 160, 36},
                        {62, 187, 399, 36}, {63, 187, 399, 36}, {1000, 187, 399, 36}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(config.HoleDepth(c.index), c.holeDepth);
    EXPECT_EQ(config.DigCount(c.index), c.digCount);
    EXPECT_EQ(config.DigMax(c.index), c.digMax);
  }
  EXPECT_EQ(&config.HolePrices(-1), &Hole(0));
  EXPECT_EQ(&config.HolePrices(9), &Hole(6));
}

TEST_F(PropConfigTest, HolePriceIsEmptyPastTheList) {
  EXPECT_EQ(config.HolePrice(0, 0), 200);
  EXPECT_EQ(config.HolePrice(0, 15), 3062);
  EXPECT_EQ(config.HolePrice(0, 16), 3674);  // the top level's entry
  // Map 0 has 17 prices, so level 17 is the first without one.
  EXPECT_EQ(config.HolePrice(0, 17), std::nullopt);
  EXPECT_EQ(config.HolePrice(0, -1), std::nullopt);
  EXPECT_EQ(config.HolePrice(6, 34), 66109);
  EXPECT_EQ(config.HolePrice(6, 35), std::nullopt);
  EXPECT_EQ(config.HolePrice(12, 34), 66109);  // maps past the last read as the last
}

}  // namespace
}  // namespace drelmoor
