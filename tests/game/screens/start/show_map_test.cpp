// The map screen as it opens: islands, buttons and roads dressed locked or unlocked, the
// current map's button highlighted with the marker head beside it, the dig site untouchable.

#include "game/screens/start/show_map.h"

#include "map_screen_fixture.h"

namespace drelmoor {
namespace {

class ShowMapTest : public testing::MapScreenFixture {};

TEST_F(ShowMapTest, WithOnlyTheFirstMapEverythingElseIsLocked) {
  ShowTheMap();
  EXPECT_TRUE(screen->activeSelf());
  EXPECT_FALSE(toucher->Enable);
  EXPECT_EQ(Shows(Island(0)), "map/island0");
  EXPECT_EQ(ShowsButton(Button(0)), "map/btn_current");
  EXPECT_TRUE(Button(0)->interactable());
  for (int map = 1; map < kMaps; ++map) {
    // The locked pictures alternate down the scroll.
    const int p = kMaps - 1 - map;
    EXPECT_EQ(Shows(Island(map)), "map/island_locked" + std::to_string(p % 2)) << map;
    EXPECT_EQ(ShowsButton(Button(map)), "map/btn_locked") << map;
    EXPECT_FALSE(Button(map)->interactable()) << map;
  }
  for (int j = 0; j + 1 < kMaps; ++j)
    EXPECT_EQ(Shows(RoadAbove(j)), "map/road_locked" + std::to_string(j % 2)) << j;
  // Every island takes its picture's size.
  EXPECT_EQ(engine::RectTransform::Of(Island(3)->gameObject())->size(), engine::Vec2(48, 30));
}

TEST_F(ShowMapTest, UnlockedMapsShowTheirIslandsAndOpenRoads) {
  Unlock({1, 2});
  level->value = 1;
  ShowTheMap();
  for (int map : {0, 1, 2}) {
    EXPECT_EQ(Shows(Island(map)), "map/island" + std::to_string(map));
    EXPECT_TRUE(Button(map)->interactable());
  }
  EXPECT_EQ(ShowsButton(Button(1)), "map/btn_current");
  EXPECT_EQ(ShowsButton(Button(0)), "map/btn_unlocked");
  EXPECT_EQ(ShowsButton(Button(2)), "map/btn_unlocked");
  EXPECT_EQ(ShowsButton(Button(3)), "map/btn_locked");
  EXPECT_EQ(Shows(RoadAbove(0)), "map/road_unlocked0");
  EXPECT_EQ(Shows(RoadAbove(1)), "map/road_unlocked1");
  EXPECT_EQ(Shows(RoadAbove(2)), "map/road_locked0");
}

TEST_F(ShowMapTest, TheMarkerHeadHopsToTheCurrentMapsButton) {
  struct Case {
    int map;
    float x;  // left of an even map's button, right of an odd one's
  };
  Unlock({1, 2});
  for (const Case& c : {Case{2, -150}, Case{1, 150}}) {
    level->value = c.map;
    ShowTheMap();
    // Hidden while it travels.
    EXPECT_FALSE(TipShown()) << c.map;
    EXPECT_NE(tip->parent(), Button(c.map)->gameObject()) << c.map;
    Run(ShowMap::kTipHop + 0.1f);
    EXPECT_EQ(tip->parent(), Button(c.map)->gameObject()) << c.map;
    EXPECT_EQ(tip->localPosition(), engine::Vec3(c.x, 50, 0)) << c.map;
    EXPECT_TRUE(TipShown()) << c.map;
  }
}

TEST_F(ShowMapTest, TheCurrentMapAgainLeavesTheMarkerWhereItIs) {
  ShowTheMap();
  EXPECT_TRUE(TipShown());
  EXPECT_EQ(tip->parent(), Button(0)->gameObject());
  EXPECT_EQ(tip->localPosition(), engine::Vec3(-150, 50, 0));
}

TEST_F(ShowMapTest, ALevelOnALockedMapHighlightsNoButton) {
  level->value = 4;  // a saved level whose map is still locked
  ShowTheMap();
  for (int map = 0; map < kMaps; ++map)
    EXPECT_NE(ShowsButton(Button(map)), "map/btn_current") << map;
  EXPECT_EQ(tip->parent(), Button(0)->gameObject());
}

}  // namespace
}  // namespace drelmoor
