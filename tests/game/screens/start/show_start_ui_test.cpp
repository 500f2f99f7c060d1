// The start screen between runs: the run's screens go, the lift stands at the origin, and the
// counters of the current map are bound to its saved rows.

#include "game/screens/start/show_start_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "framework/runner.h"
#include "framework/world.h"
#include "game/digsite/backdrop.h"
#include "game/digsite/ground.h"
#include "game/digsite/grounds.h"
#include "game/ports/ad_components.h"
#include "game/progression/level.h"
#include "game/progression/prop_count.h"
#include "game/setup/progress/lv_data.h"
#include "game/setup/tables/map_config.h"
#include "support/world_fixture.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor {
namespace {

// Sets up the state a finished run leaves: lift down the shaft, grass hidden, and saved rows for
// every map. Tests pick a level, call Show and compare what the command changed.
class ShowStartUITest : public testing::WorldFixture {
 protected:
  ShowStartUITest() {
    auto& refs = *g->Add<GObjectRef>();
    for (const char* name : {"GameUI", "FadeUI", "OverUI", "energy", "StartUI", "Elevator"})
      refs.objs[name] = engine::GameObject::Create(name);
    elevator = refs.Get("Elevator");
    // The object and the Position component below start at the same spot off the origin, so a test
    // can see that both are reset.
    elevator->position({3, -40, 0});
    cable = engine::GameObject::Create("elevatorCable", elevator);
    level = g->Add<Level>();
    count = g->Add<PropCount>();
    data = g->Add<LvData>();
    // Every map gets rows of its own. The first counter is 10 plus the map index, so the value
    // alone tells whose row is bound: 16 can only be map 6.
    for (int map = 0; map < Level::MAX; ++map) {
      data->currents[map] = IntRow(kPropCount);
      data->used[map] = IntRow(kPropCount);
      data->limitCounts[map] = IntRow(kLimitCountSlots);
      data->currents[map][0] = 10 + map;
    }
    limit = g->Add<InterstitialLimit>();
    grounds = g->Add<Grounds>();
    maps = g->Add<MapConfig>();
    position = g->Add<Position>();
    position->value = {3, -40, 0};
    grass = g->Add<GrassUI>();
    grass->center = engine::GameObject::Create("grassCenter");
    grass->center->SetActive(false);
  }
  // Ground::max is static and outlives the world, so it is put back to 0 for the tests that
  // follow.
  ~ShowStartUITest() override { Ground::max = 0; }

  void Show() {
    world.AddCommand<ShowStartUI>();
    world.Update(0.016f);
  }
  bool Active(const char* name) const { return g->Get<GObjectRef>()->Get(name)->activeSelf(); }

  engine::GameObject* elevator = nullptr;
  engine::GameObject* cable = nullptr;
  std::shared_ptr<Level> level;
  std::shared_ptr<PropCount> count;
  std::shared_ptr<LvData> data;
  std::shared_ptr<InterstitialLimit> limit;
  std::shared_ptr<Grounds> grounds;
  std::shared_ptr<MapConfig> maps;
  std::shared_ptr<Position> position;
  std::shared_ptr<GrassUI> grass;
};

TEST_F(ShowStartUITest, TheRunsScreensGoAndTheLiftStandsAtTheOrigin) {
  // Switched off beforehand, so finding it active afterwards is the command's work.
  g->Get<GObjectRef>()->Get("StartUI")->SetActive(false);
  Show();
  for (const char* name : {"GameUI", "FadeUI", "OverUI", "energy"}) EXPECT_FALSE(Active(name));
  EXPECT_TRUE(Active("StartUI"));
  EXPECT_EQ(elevator->position(), engine::Vec3(0, 0, 0));
  EXPECT_FALSE(cable->activeSelf());
  EXPECT_EQ(position->value, engine::Vec3(0, 0, 0));
  EXPECT_TRUE(grass->center->activeSelf());
}

TEST_F(ShowStartUITest, TheCountersShareTheRowsOfTheCurrentMap) {
  struct Case {
    int level, map;
  };
  // Level 9 lies past the last map and is held at map 6. The same world is reused, so each case
  // also shows that the counters move from one map's rows to another's.
  for (const Case& c : {Case{3, 3}, Case{0, 0}, Case{9, 6}}) {
    level->value = c.level;
    Show();
    EXPECT_TRUE(count->currentCount.SameAs(data->currents[c.map])) << c.level;
    EXPECT_TRUE(count->useCount.SameAs(data->used[c.map])) << c.level;
    EXPECT_TRUE(limit->limitCounts.SameAs(data->limitCounts[c.map])) << c.level;
    EXPECT_EQ(count->currentCount[0], 10 + c.map);
    // The depth limit follows the map too: ground size times the map's max, with half as much
    // again.
    EXPECT_FLOAT_EQ(Ground::max, grounds->size * float(maps->GetMap(c.map).max()) * 1.5f);
  }
  // A purchase through the counters lands in the saved progress.
  count->currentCount[PropId::dig] = 4;
  // The loop ended on map 6, so both writes must show up in that map's rows; propCount is read
  // back from slot 1.
  limit->propCount(2);
  EXPECT_EQ(data->currents[6][PropId::dig], 4);
  EXPECT_EQ(data->limitCounts[6][1], 2);
}

TEST_F(ShowStartUITest, RowsNotYetLoadedLeaveTheCountersTheirOwn) {
  // Two rows are replaced by default-built ones while used[0] stays filled, which shows that each
  // row is bound or skipped by itself.
  data->currents[0] = IntRow();
  data->limitCounts[0] = IntRow();
  Show();
  EXPECT_FALSE(count->currentCount.SameAs(data->currents[0]));
  // The counter keeps a row of full length, so indexing by prop stays valid even though nothing
  // was bound.
  EXPECT_EQ(count->currentCount.size(), size_t(kPropCount));
  EXPECT_TRUE(count->useCount.SameAs(data->used[0]));
  EXPECT_EQ(limit->limitCounts.size(), size_t(kLimitCountSlots));
}

}  // namespace
}  // namespace drelmoor
