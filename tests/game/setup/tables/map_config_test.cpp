// The seven maps: density, average value, bands and depths.

#include "game/setup/tables/map_config.h"

#include <gtest/gtest.h>

#include "band_text.h"

namespace drelmoor {
namespace {

using testing::ParseBand;

// Checks the tables a default-built MapConfig holds for its seven maps. A map is a list of bands
// running down from depth 0, and a band pairs kinds of finds with rates in two parallel lists. One
// test compares the bands with a table written as text, and another checks the layout rules they
// share. The rest cover the values kept per map, the depths derived from the last band and the
// clamping of level numbers.
class MapConfigTest : public ::testing::Test {
 protected:
  MapConfig config;
};

TEST_F(MapConfigTest, EachMapHasItsDensityAverageAndName) {
  struct Case {
    int map;
    float probability;
    float avg;
    const char* name;
  };
  const Case cases[] = {
      {0, 2.0f / 11.0f, 38, "TwilightWoods"},
      {1, 2.0f / 11.0f, 43, "Dawn Coast"},
      {2, 2.0f / 11.0f, 49, "Wild Jungle"},
      {3, 0.23f, 62, ""},
      {4, 0.23f, 74, ""},
      {5, 0.3f, 76, ""},
      {6, 0.3f, 104, ""},
  };
  // Asserted rather than expected, because the loop below indexes all three vectors with map
  // numbers 0 to 6.
  ASSERT_EQ(config.datas.size(), 7u);
  ASSERT_EQ(config.mineralProbability.size(), 7u);
  ASSERT_EQ(config.mineralAvg.size(), 7u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    // The comparison is exact, so the config must hold the very single-precision value of 2.0f /
    // 11.0f, 0.23f or 0.3f, not one close to it.
    EXPECT_EQ(config.mineralProbability[c.map], c.probability);
    EXPECT_EQ(config.mineralAvg[c.map], c.avg);
    EXPECT_EQ(config.datas[c.map].name, c.name);
  }
  // 2/11 as a single-precision value.
  EXPECT_EQ(config.mineralProbability[0], 0.18181819f);
}

TEST_F(MapConfigTest, BandsAreTheDesignedOnesInDepthOrder) {
  struct Case {
    int map;
    int minDepth;
    int maxDepth;
    const char* finds;
  };
  // Rows of one map must stand in the order of its bands, because the loop takes the map's next
  // band for each row. The text gives each kind followed by its rate, and an empty text stands for
  // a band without finds.
  const Case cases[] = {
      {0, 0, 25, "iron1 38, diamond1 65, silver1 90, gold1 100"},
      {0, 25, 27, ""},
      {0, 27, 52, "diamond1 38, gold1 63, crystal 88, silver1 99, humanskull 100"},
      {1, 0, 30, "diamond2 38, zinc1 76, silver1 94, bottle 95, gold1 100"},
      {1, 30, 32, ""},
      {1, 32, 62, "gold1 11, crystal 26, silver1 62, zinc1 100"},
      {1, 62, 64, ""},
      {1, 64, 84, "gold2 5, emerald 20, iron2 50, silver1 70, zinc1 100"},
      {2, 0, 40, "obsidian1 38, diamond2 76, silver1 94, silver2 99, fishbone 100"},
      {2, 40, 42, ""},
      {2, 42, 82, "obsidian1 38, gold1 48, emerald 63, silver2 78, diamond2 100"},
      {2, 82, 84, ""},
      {2, 84, 124, "obsidian1 18, copper2 58, gold2 38, coral 86, platinum 95, diamond3 100"},
      {3, 0, 40, "radium 38, diamond2 76, silver1 89, silver2 99, dinoskull 100"},
      {3, 40, 42, ""},
      {3, 42, 82, "gold2 10, silver2 25, iron3 61, radium 99, trashcan 100"},
      {3, 82, 84, ""},
      {3, 84, 124, "silver2 30, gold2 40, platinum1 47, coral 62, iron3 100"},
      {3, 124, 126, ""},
      {3, 126, 166, "silver2 20, silver3 30, gold3 40, platinum2 47, sapphire 62, iron3 100"},
      {4, 0, 40, "uranium 38, zinc2 76, silver3 81, silver2 99, oldcassette 100"},
      {4, 40, 42, ""},
      {4, 42, 82, "gold3 10, silver3 25, silver2 45, obsidian2 80, coral 85, gold2 100"},
      {4, 82, 84, ""},
      {4, 84, 124, "platinum1 20, zinc2 55, diamond4 63, obsidian2 91, silver3 96, skate 100"},
      {4, 124, 126, ""},
      {4, 126, 166,
       "platinum1 5, obsidian2 43, uranium 73, ruby4 81, gold3 90, diamond4 99, olddagger 100"},
      {4, 166, 168, ""},
      {4, 168, 208, "platinum2 12, sapphire 25, ruby4 40, uranium 78, silver2 100"},
      {5, 0, 40, "copper3 38, zinc2 76, silver3 86, platinum1 99, bone 100"},
      {5, 40, 42, ""},
      {5, 42, 82, "gold2 12, gold3 17, platinum1 22, silver2 42, obsidian2 62, ruby1 100"},
      {5, 82, 84, ""},
      {5, 84, 124, "platinum1 5, copper3 43, silver2 54, gold2 61, ruby1 99, greekvase 100"},
      {5, 124, 126, ""},
      {5, 126, 166, "platinum1 8, silver2 20, uranium 58, gold2 65, ruby1 97, sapphire 100"},
      {5, 166, 168, ""},
      {5, 168, 208, "platinum1 20, platinum2 25, ruby4 35, silver2 60, copper4 99, TV 100"},
      {5, 208, 210, ""},
      {5, 210, 250, "platinum1 18, silver2 27, copper4 57, uranium 95, bigcrystal 99, TV 100"},
      {5, 250, 252, ""},
      {5, 252, 272, "platinum1 20, silver3 36, gold3 51, gold4 56, bigcrystal 64, zinc4 100"},
      {6, 0, 40, "obsidian2 38, ruby1 76, silver2 91, silver3 99, Walkman 100"},
      {6, 40, 42, ""},
      {6, 42, 82, "gold4 10, gold3 27, silver4 32, silver3 42, ruby3 62, obsidian3 100"},
      {6, 82, 84, ""},
      {6, 84, 124, "platinum1 18, obsidian3 56, silver4 63, gold4 73, copper3 99, amber 100"},
      {6, 124, 126, ""},
      {6, 126, 166, "platinum2 20, obsidian3 40, gold3 48, gold4 60, copper4 90, ruby4 100"},
      {6, 166, 168, ""},
      {6, 168, 208, "platinum2 5, copper4 15, silver4 40, gold3 60, emerald 80, ruby4 100"},
      {6, 208, 210, ""},
      {6, 210, 250,
       "platinum3 10, silver4 35, obsidian3 55, diamond4 60, ruby3 95, BigEmerald 100"},
      {6, 250, 252, ""},
      {6, 252, 292,
       "platinum3 10, silver4 24, sapphire 42, gold3 62, gold4 72, zinc4 99, claypot 100"},
      {6, 292, 294, ""},
      {6, 294, 334, "platinum3 12, sapphire 22, bigcrystal 42, gold3 52, gold4 72, silver4 100"},
  };
  // Counts the rows met so far for each map, which is also the index of the band to compare next.
  // The three rows of map 0 read bands 0, 1 and 2 and leave seen[0] at 3.
  std::vector<size_t> seen(config.datas.size(), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "map " << c.map << " band " << c.minDepth);
    const std::vector<SubMapData>& bands = config.datas[c.map].datas;
    // Stops the test before it reads past the end when the table has more rows for a map than the
    // config has bands.
    ASSERT_LT(seen[c.map], bands.size());
    const SubMapData& band = bands[seen[c.map]++];
    const auto expected = ParseBand(c.finds);
    EXPECT_EQ(band.minDepth, c.minDepth);
    EXPECT_EQ(band.maxDepth, c.maxDepth);
    // Entry i of types belongs to entry i of rates, so both lists are compared in order.
    EXPECT_EQ(band.types, expected.types);
    EXPECT_EQ(band.rates, expected.rates);
  }
  const std::vector<size_t> bandCounts = {3, 5, 5, 7, 9, 13, 15};
  // Shows that the table above has the designed number of rows for each map. The loop after it
  // shows that the config holds no bands beyond those rows.
  EXPECT_EQ(seen, bandCounts);
  for (size_t map = 0; map < config.datas.size(); ++map) {
    EXPECT_EQ(config.datas[map].datas.size(), bandCounts[map]) << "map " << map;
  }
}

TEST_F(MapConfigTest, BandsRunFromTheSurfaceWithTwoRowGapsBetweenBandsOfFinds) {
  for (size_t map = 0; map < config.datas.size(); ++map) {
    const std::vector<SubMapData>& bands = config.datas[map].datas;
    // Carries the end of one band into the check of the next, so bands must meet without a hole or
    // an overlap. For map 0 it goes from 0 to 25, 27 and 52.
    int depth = 0;
    for (size_t i = 0; i < bands.size(); ++i) {
      SCOPED_TRACE(::testing::Message() << "map " << map << " band " << i);
      EXPECT_EQ(bands[i].minDepth, depth);
      depth = bands[i].maxDepth;
      // Odd positions are the gaps, such as 25 to 27 in map 0; even positions hold finds.
      // Inserting a single band would therefore shift the roles of those after it.
      if (i % 2 == 1) {
        EXPECT_TRUE(bands[i].types.empty());
        EXPECT_EQ(bands[i].maxDepth - bands[i].minDepth, 2);
      } else {
        // Guards the next line, since back() on an empty vector is undefined.
        ASSERT_FALSE(bands[i].rates.empty());
        EXPECT_EQ(bands[i].rates.back(), 100.0f);
      }
    }
  }
}

TEST_F(MapConfigTest, DepthsFollowFromTheLastBand) {
  struct Case {
    int map;
    int lastEnd;
    int max;
    int showedMax;
  };
  // Both depths count from the end of the last band: max adds 2 and showedMax adds 1. Map 0 ends
  // at 52, which gives 54 and 53, so lengthening the last band moves both.
  const Case cases[] = {{0, 52, 54, 53},    {1, 84, 86, 85},    {2, 124, 126, 125},
                        {3, 166, 168, 167}, {4, 208, 210, 209}, {5, 272, 274, 273},
                        {6, 334, 336, 335}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    const MapData& map = config.datas[c.map];
    EXPECT_EQ(map.datas.back().maxDepth, c.lastEnd);
    EXPECT_EQ(map.max(), c.max);
    EXPECT_EQ(map.showedMax(), c.showedMax);
  }
}

TEST_F(MapConfigTest, LevelsOutsideTheMapsAreClampedToTheNearestMap) {
  struct Case {
    int level;
    int safe;
  };
  // Levels below 0 read as map 0 and levels above 6 as map 6, so -100 gives 0 and 7 gives 6, while
  // 0, 3 and 6 pass through unchanged.
  const Case cases[] = {{-100, 0}, {-1, 0}, {0, 0}, {3, 3}, {6, 6}, {7, 6}, {1000, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(config.SafeLevel(c.level), c.safe);
    // Comparing addresses shows that GetMap hands out the stored map itself and not an equal copy.
    // The two readers below must clamp in the same way as SafeLevel.
    EXPECT_EQ(&config.GetMap(c.level), &config.datas[c.safe]);
    EXPECT_EQ(config.GetProbability(c.level), config.mineralProbability[c.safe]);
    EXPECT_EQ(config.GetAvg(c.level), config.mineralAvg[c.safe]);
  }
}

}  // namespace
}  // namespace drelmoor
