// Reaching a map's bottom: the unlock of the next map and the reset of the maps below it; the
// map-unlocked screen.

#include "game/progression/lv_up.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/render/sprite.h"
#include "game/digsite/energy.h"
#include "game/digsite/player.h"
#include "game/progression/lv_up_ui_awake.h"
#include "game/progression/show_lv_up_ui.h"
#include "game/run/over_ui.h"
#include "game/run/restart/re_start_game.h"
#include "game/setup/progress/keys.h"
#include "support/economy_fixture.h"

namespace drelmoor {
namespace {

// Covers reaching a map's bottom and the screen that announces the next map. LvUp runs as a
// command on the shared level, unlock flags and per-map rows, then saves; LvUpTest fills those
// rows with known values so that a reset can be told from a row left alone. ShowLvUpUITest builds
// the screen by hand and follows it from hidden, through its drop-in, to the button that queues a
// restart.
class LvUpTest : public testing::EconomyFixture {
 protected:
  LvUpTest() {
    energy = g->Add<Energy>();
    player = g->Add<Player>();
    for (int map = 0; map < Level::MAX; ++map) {
      data->currents[map] = IntRow(kPropCount);
      data->used[map] = IntRow(kPropCount);
      data->limitCounts[map] = IntRow(kLimitCountSlots);
    }
    FillRows();
  }
  // Every map's rows hold recognisable non-zero values.
  void FillRows() {
    for (int map = 0; map < Level::MAX; ++map) {
      for (int j = 0; j < kPropCount; ++j) {
        // The value names both the array and the map: map 2 holds 12, 22 and 32, so a row that was
        // zeroed or mixed up with another map's shows at once.
        data->currents[map][j] = 10 + map;
        data->used[map][j] = 20 + map;
      }
      for (int j = 0; j < kLimitCountSlots; ++j) data->limitCounts[map][j] = 30 + map;
    }
  }
  // Writes every flag, so maps outside the set are locked again between cases.
  void Unlocked(std::set<int> maps) {
    for (int map = 0; map < Level::MAX; ++map) data->unlocked[map] = maps.count(map) != 0;
  }
  bool RowsKept(int map) const {
    for (int j = 0; j < kPropCount; ++j)
      if (data->currents[map][j] != 10 + map || data->used[map][j] != 20 + map) return false;
    for (int j = 0; j < kLimitCountSlots; ++j)
      if (data->limitCounts[map][j] != 30 + map) return false;
    return true;
  }
  // Not the opposite of RowsKept: a row that is only partly reset fails both checks.
  bool RowsZero(int map) const {
    for (int j = 0; j < kPropCount; ++j)
      if (data->currents[map][j] != 0 || data->used[map][j] != 0) return false;
    for (int j = 0; j < kLimitCountSlots; ++j)
      if (data->limitCounts[map][j] != 0) return false;
    return true;
  }
  std::shared_ptr<Energy> energy;
  std::shared_ptr<Player> player;
};

TEST_F(LvUpTest, TheBottomOfAMapUnlocksTheNextOnlyOnce) {
  struct Case {
    const char* what;
    int level;
    std::set<int> unlocked;
    int newLevel;
    bool isUp;
    int zeroedBelow;  // maps 0 to this - 1 start over, the others keep their rows
  };
  const Case cases[] = {
      {"first time at the bottom of map 2", 2, {0, 1, 2}, 3, true, 3},
      {"map 1 again with map 2 open", 1, {0, 1, 2}, 1, false, 0},
      {"the bottom of the last map", 6, {0, 1, 2, 3, 4, 5, 6}, 6, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    level->value = c.level;
    // All cases share one fixture, so whatever the previous one changed is set back here.
    level->isUp = false;
    Unlocked(c.unlocked);
    FillRows();
    energy->value = 0.7f;
    player->bestDepth = 40;

    world.AddCommand<LvUp>();
    world.Update(0);

    EXPECT_EQ(level->value, c.newLevel);
    EXPECT_EQ(level->isUp, c.isUp);
    // On the last map there is no next one: 6 + 1 is held at 6, whose flag was already set.
    EXPECT_TRUE(data->unlocked[std::min(c.level + 1, 6)]);
    for (int map = 0; map < Level::MAX; ++map) {
      // In the first case level 2 moves up to 3, so maps 0 to 2 start over while 3 to 6 keep their
      // rows.
      if (map < c.zeroedBelow)
        EXPECT_TRUE(RowsZero(map)) << "map " << map;
      else
        EXPECT_TRUE(RowsKept(map)) << "map " << map;
    }
    // Energy and best depth start over in every case, even when no map is unlocked.
    EXPECT_EQ(energy->value, 0);
    EXPECT_EQ(player->bestDepth, 0);
    // The progress is saved with the new level and unlock flag.
    EXPECT_EQ(store().GetInt(Keys::Lv(), -1), c.newLevel);
    EXPECT_EQ(store().GetInt(Keys::LvUnlocked(std::min(c.level + 1, 6)), -1), 1);
    // Map 0 was filled with 10 + 0, so 10 is saved when nothing was reset and 0 otherwise.
    EXPECT_EQ(store().GetInt(Keys::Curr(0, 0), -1), c.zeroedBelow > 0 ? 0 : 10);
  }
}

TEST_F(LvUpTest, ALevelOutsideTheMapsNeitherCrashesNorUnlocks) {
  Unlocked({0});
  // Used as an index, -4 would reach in front of the per-map arrays; the level must also stay as
  // it was.
  level->value = -4;
  world.AddCommand<LvUp>();
  world.Update(0);
  EXPECT_EQ(level->value, -4);
  EXPECT_FALSE(level->isUp);
  EXPECT_FALSE(data->unlocked[1]);
}

class ShowLvUpUITest : public testing::EconomyFixture {
 protected:
  ShowLvUpUITest() {
    AddMotionSystems();
    g->Add<MapConfig>();
    canvas = engine::GameObject::Create("Canvas");
    screen = engine::GameObject::Create("lvUpScreen", canvas);
    screen->localPosition({0, 0, 0});
    ui = g->Add<LvUpUI>();
    ui->parent = screen;
    ui->idTxt = Part<engine::Text>("lvUpId");
    ui->nameTxt = Part<engine::Text>("lvUpName");
    ui->maxmeterTxt = Part<engine::Text>("lvUpDepth");
    ui->bg = Part<engine::Image>("lvUpPicture");
    ui->continueBtn = Part<engine::Button>("lvUpContinue");
    finishPanel = engine::GameObject::Create("finishPanel", canvas);
    g->Add<OverUI>()->interalOverUI = finishPanel;
  }
  template <class T>
  T* Part(const std::string& name) {
    // Each part becomes a child of the screen, so hiding the screen hides them all.
    return engine::GameObject::Create(name, screen)->AddComponent<T>();
  }
  engine::GameObject* canvas;
  engine::GameObject* screen;
  engine::GameObject* finishPanel;
  std::shared_ptr<LvUpUI> ui;
};

TEST_F(ShowLvUpUITest, TheScreenOfLevel3ShowsMap4AndDropsIn) {
  auto picture = engine::Sprite::Solid("unlock4", 8, 8, {});
  e.resources().AddSprite("Texture/Bgs/Unlock4", picture);
  // The awake command hides the screen, which was active when created.
  world.AddCommand<LvUpUIAwake>();
  world.Update(0);
  EXPECT_FALSE(screen->activeSelf());

  level->value = 3;
  world.AddCommand<ShowLvUpUI>();
  world.Update(0.05f);
  EXPECT_TRUE(screen->activeSelf());
  EXPECT_FALSE(finishPanel->activeSelf());
  // Levels count from 0 and the screen from 1, so level 3 reads as 4.
  EXPECT_EQ(ui->idTxt->text, "4");
  EXPECT_EQ(ui->maxmeterTxt->text, "167");
  EXPECT_EQ(ui->nameTxt->text, "");
  EXPECT_EQ(ui->bg->sprite, picture);
  // It starts about a screen height below its place and lands on it.
  EXPECT_LT(screen->localPosition().y, -1000);
  // Twenty frames of 0.05 s give the drop-in a full second.
  Frames(20);
  EXPECT_EQ(screen->localPosition(), (engine::Vec3{0, 0, 0}));

  // The queue must be empty before the click, so that the one command found afterwards is the
  // button's.
  ASSERT_TRUE(world.cmdSystems().empty());
  ui->continueBtn->onClick.Invoke();
  EXPECT_FALSE(screen->activeSelf());
  // The next run starts from the restart.
  ASSERT_EQ(world.cmdSystems().size(), 1u);
  EXPECT_NE(dynamic_cast<ReStartGame*>(world.cmdSystems().front().get()), nullptr);
}

TEST_F(ShowLvUpUITest, ALevelPastTheLastMapShowsTheLastMap) {
  level->value = 9;
  world.AddCommand<ShowLvUpUI>();
  world.Update(0);
  // Level 9 is held at the last index, 6, which is shown as 7.
  EXPECT_EQ(ui->idTxt->text, "7");
  EXPECT_EQ(ui->maxmeterTxt->text, "335");
}

}  // namespace
}  // namespace drelmoor
