// The map screen's buttons: an island makes its map the current one, the go button closes the
// screen and restarts on that map, the start screen's map button opens it at the current map.

#include "game/screens/start/map_awake.h"

#include <typeinfo>

#include "game/run/restart/re_start_game.h"
#include "map_screen_fixture.h"

namespace drelmoor {
namespace {

class MapAwakeTest : public testing::MapScreenFixture {
 protected:
  MapAwakeTest() {
    world.AddCommand<MapAwake>();
    world.Update(0.016f);
  }
  bool Queued(const std::type_info& type) const {
    for (const auto& c : world.cmdSystems())
      if (typeid(*c) == type) return true;
    return false;
  }
};

TEST_F(MapAwakeTest, AnIslandMakesItsMapCurrentAndRedressesTheScreen) {
  Unlock({1, 2, 3});
  for (int map : {3, 0, 2}) {
    Button(map)->onClick.Invoke();
    EXPECT_EQ(level->value, map);
    EXPECT_TRUE(Queued(typeid(ShowMap))) << map;
    world.Update(0.016f);
    EXPECT_EQ(ShowsButton(Button(map)), "map/btn_current") << map;
  }
}

TEST_F(MapAwakeTest, GoClosesTheScreenAndRestartsOnTheChosenMap) {
  ShowTheMap();
  ASSERT_FALSE(toucher->Enable);
  ui->go->onClick.Invoke();
  EXPECT_TRUE(toucher->Enable);
  EXPECT_FALSE(screen->activeSelf());
  EXPECT_TRUE(Queued(typeid(ReStartGame)));
}

TEST_F(MapAwakeTest, OpeningScrollsToTheCurrentMap) {
  Unlock({1, 2, 3});
  level->value = 3;
  ui->open->onClick.Invoke();
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.6f, 1e-4);
  world.Update(0.016f);
  EXPECT_TRUE(screen->activeSelf());
  EXPECT_FALSE(toucher->Enable);
}

TEST_F(MapAwakeTest, TheScrollPositionOfAMap) {
  EXPECT_FLOAT_EQ(MapAwake::ScrollFor(3, 7), 0.6f);
  EXPECT_FLOAT_EQ(MapAwake::ScrollFor(0, 7), 0.1f);
  EXPECT_FLOAT_EQ(MapAwake::ScrollFor(6, 7), 1.1f);  // the scroll stops at its top
  EXPECT_FLOAT_EQ(MapAwake::ScrollFor(2, 1), 0);
}

}  // namespace
}  // namespace drelmoor
