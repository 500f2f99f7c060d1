// Upgrade levels turned into effects and prices.

#include "game/progression/init_prop_values.h"

#include <gtest/gtest.h>

#include "framework/world.h"
#include "game/progression/caculate_cast.h"
#include "game/setup/offline/offline.h"
#include "game/setup/progress/lv_data.h"
#include "game/setup/tables/map_config.h"
#include "support/world_fixture.h"

namespace drelmoor {
namespace {

// Checks how upgrade levels become prices, limits and an offline gold rate. Prices come straight
// from CaculateCast, while InitPropValues runs as a command and fills the components that the
// fixture put on the global entity. Fresh components stand for a new player; one test raises the
// offline level and looks at the rows of each map.
class InitPropValuesTest : public testing::WorldFixture {
 protected:
  InitPropValuesTest() {
    g->Add<PropCount>();
    level = g->Add<Level>();
    g->Add<PropConfig>();
    g->Add<MapConfig>();
    g->Add<FirstDigging>();
    g->Add<DigCount>();
    g->Add<Offline>();
    // CaculateCast reads its tables through this static pointer, so it is set before any price is
    // asked for and cleared when the fixture goes.
    CaculateCast::global = g;
  }
  ~InitPropValuesTest() override { CaculateCast::global = nullptr; }
  std::shared_ptr<Level> level;
};

TEST_F(InitPropValuesTest, DigPricesFollowTheFormulaOnEachMap) {
  struct Case {
    int map, x, price;
  };
  for (const Case& c : {Case{0, 1, 452}, Case{0, 2, 497}, Case{0, 3, 543}, Case{0, 4, 592},
                        Case{0, 10, 1190}, Case{6, 1, 1295}}) {
    // The price depends on the map as well: level 1 costs 452 on map 0 but 1295 on map 6.
    level->value = c.map;
    EXPECT_EQ(CaculateCast::getDigCase(c.x), c.price) << "map " << c.map << " level " << c.x;
  }
}

TEST_F(InitPropValuesTest, OfflinePricesGrowByTheirFactor) {
  EXPECT_EQ(CaculateCast::getOffCase(1), 200);
  EXPECT_EQ(CaculateCast::getOffCase(2), 240);
  // Each level costs 1.2 times the last: 200, 240, 288.
  EXPECT_EQ(CaculateCast::getOffCase(3), 288);
}

TEST_F(InitPropValuesTest, FreshLevelsGiveTheFirstEffectsAndPrices) {
  world.AddCommand<InitPropValues>();
  world.Update(0.016f);
  auto& count = *g->Get<PropCount>();
  EXPECT_EQ(g->Get<FirstDigging>()->baseDepth, 3);
  EXPECT_EQ(g->Get<DigCount>()->max, 15);
  EXPECT_EQ(count.cast[PropId::dig], 452);
  EXPECT_EQ(count.cast[PropId::offline], 200);
  EXPECT_EQ(count.maxCount[PropId::holeDeep], 16);  // map 0's price list holds 17 entries
  EXPECT_EQ(count.maxCount[PropId::offline], kOfflineMaxLevel);
  // About 1.4 gold a minute: ten minutes away are worth 13.
  EXPECT_NEAR(g->Get<Offline>()->rate, 1.3986f, 1e-3);
  // The cast cuts 13.986 down to 13 instead of rounding up to 14.
  EXPECT_EQ(int(10 * g->Get<Offline>()->rate), 13);
}

TEST_F(InitPropValuesTest, TheOfflineLevelIsCopiedToEveryMap) {
  auto data = g->Add<LvData>();
  // The rows need a slot for the offline prop before the command writes to it.
  for (auto& row : data->currents) row = IntRow(3);
  for (auto& row : data->used) row = IntRow(3);
  auto& count = *g->Get<PropCount>();
  // Different values for the two counters, so a swap between them would show.
  count.currentCount[PropId::offline] = 4;
  count.useCount[PropId::offline] = 2;
  world.AddCommand<InitPropValues>();
  world.Update(0.016f);
  for (size_t map = 0; map < data->currents.size(); ++map) {
    EXPECT_EQ(data->currents[map][PropId::offline], 4) << map;
    EXPECT_EQ(data->used[map][PropId::offline], 2) << map;
  }
  EXPECT_FLOAT_EQ(g->Get<Offline>()->rate, InitPropValues::OfflineRate(4));
}

}  // namespace
}  // namespace drelmoor
