// The depth gauge: the miner's depth, the labels and the marker's slide.

#include "game/screens/hud/sync_depth_ui_system.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "framework/world.h"
#include "game/digsite/first_digging.h"
#include "game/run/over_line_ui.h"
#include "support/world_fixture.h"

namespace drelmoor {
namespace {

using engine::GameObject;

class SyncDepthUISystemTest : public testing::WorldFixture {
 protected:
  SyncDepthUISystemTest() {
    ui = g->Add<DepthUI>();
    player = g->Add<Player>();
    level = g->Add<Level>();
    // Map 0 becomes a map whose bottom shows as 100 (max 101).
    g->Add<MapConfig>()->datas[0] = MapData("", {SubMapData(0, 99, {}, {})});
    first = g->Add<FirstDigging>();
    first->depth = 4;
    marker = GameObject::Create("depthMoved");
    ui->moved = marker;
    ui->movedTxt = Label("depthMovedTxt");
    ui->finalTxt = Label("depthFinalTxt");
    ui->bestTxt = Label("depthBestTxt");
    world.AddUpdate<SyncDepthUISystem>();
  }
  engine::Text* Label(const char* name) {
    return GameObject::Create(name)->AddComponent<engine::Text>();
  }
  // Puts the miner on row `depth` (x + y).
  void At(int depth) {
    player->curPos = {depth / 2, depth - depth / 2};
    world.Update(0.016f);
  }

  std::shared_ptr<DepthUI> ui;
  std::shared_ptr<Player> player;
  std::shared_ptr<Level> level;
  std::shared_ptr<FirstDigging> first;
  GameObject* marker;
};

TEST_F(SyncDepthUISystemTest, TheMarkerSlidesFromTheTopToTheBottomAndStops) {
  struct Case {
    int depth;
    float y;
  };
  for (const Case& c : {Case{0, 750}, Case{25, 375}, Case{50, 0}, Case{99, -735}, Case{100, -750},
                        Case{180, -750}}) {
    At(c.depth);
    EXPECT_FLOAT_EQ(marker->localPosition().y, c.y) << "depth " << c.depth;
    EXPECT_EQ(marker->localPosition().x, 0);
    EXPECT_EQ(ui->movedTxt->text, std::to_string(c.depth));
  }
  EXPECT_EQ(ui->finalTxt->text, "100");
}

TEST_F(SyncDepthUISystemTest, TheDepthCountsTheFirstDigAndAnOddStartingDepth) {
  struct Case {
    int startDepth, offset, shown;
  };
  // Row 10; an odd start adds 1, an even one nothing; a straight first dig adds its offset.
  for (const Case& c : {Case{4, 0, 10}, Case{5, 0, 11}, Case{5, 1, 12}, Case{-3, 0, 9}}) {
    first->depth = c.startDepth;
    player->offset = c.offset;
    At(10);
    EXPECT_EQ(player->depth, c.shown) << "start " << c.startDepth << " offset " << c.offset;
    EXPECT_EQ(ui->movedTxt->text, std::to_string(c.shown));
  }
}

TEST_F(SyncDepthUISystemTest, TheBestDepthAndTheDepthLineFollow) {
  auto line = g->Add<OverLineUI>();
  line->text = Label("overLineText");
  player->bestDepth = 37;
  At(52);
  EXPECT_EQ(ui->bestTxt->text, "37");
  EXPECT_EQ(line->text->text, "52M");
  // The real map 6 shows its bottom at 335.
  g->Remove<MapConfig>();
  g->Add<MapConfig>();
  level->value = 6;
  At(0);
  EXPECT_EQ(ui->finalTxt->text, "335");
}

}  // namespace
}  // namespace drelmoor
