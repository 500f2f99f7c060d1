// The move command: one eased tween per queued cell, the miner marked moving until the last one
// ends, and the character's pose once it rests.

#include "game/digsite/miner/move_player.h"

#include <memory>

#include "engine/media/animator.h"
#include "game/progression/level.h"
#include "game/screens/skins/charater_ui.h"
#include "game/setup/tables/map_config.h"
#include "miner_fixture.h"
#include "toolkit/tweens/move_to_system.h"

namespace drelmoor::testing {
namespace {

// Follows a queued path through its whole life: MovePlayer turns the player's moveQueue into
// tweens on the miner's MoveTo, MoveToSystem plays them frame by frame, and the end of the last
// one clears isMoving and sets the pose. Queue covers the first part and RunToRest the rest. The
// animator is a bare one holding just the three states these tests name.
class MovePlayerTest : public MinerFixture {
 protected:
  MovePlayerTest() {
    world.AddUpdate<MoveToSystem>();
    g->Add<Level>();
    map = g->Add<MapConfig>();
    auto set = std::make_shared<engine::AnimatorController>("miner");
    for (const char* state : {"Idle1", "Idle", "DigAnim"}) set->AddState(state);
    engine::GameObject* picture = engine::GameObject::Create("picture");
    auto* animator = picture->AddComponent<engine::Animator>();
    animator->controller(set);
    g->Add<CharaterUI>()->animator = animator;
    this->animator = animator;
  }
  // The update of zero seconds runs the command without using up any tween time, so a test sees
  // the tweens as they were made.
  void Queue(std::initializer_list<MoveData> steps) {
    for (const MoveData& s : steps) player->moveQueue.push_back(s);
    world.AddCommand<MovePlayer>();
    world.Update(0);
  }
  // Frames of 0.25 s until the miner rests; the number of frames it took.
  int RunToRest() {
    // Forty frames are 10 s, far beyond the paths used here; the limit turns a miner that never
    // rests into a failed test instead of an endless loop.
    for (int frames = 1; frames <= 40; ++frames) {
      world.Update(0.25f);
      if (!player->isMoving) return frames;
    }
    return -1;
  }
  int MapBottom() const { return map->GetMap(0).max(); }

  std::shared_ptr<MapConfig> map;
  engine::Animator* animator = nullptr;
};

TEST_F(MovePlayerTest, TweensEachCellOnceWithTheSquareEase) {
  for (int x = 0; x < 4; ++x) Cell(x, 0, true);
  // Steps that repeat the cell before them are dropped and the first one's time stays: (2, 0)
  // keeps 0.13 and its 0.15 goes, so five steps leave three tweens.
  Queue({{{1, 0}, 0.15f}, {{1, 0}, 0.15f}, {{2, 0}, 0.13f}, {{2, 0}, 0.15f}, {{3, 0}, 0.5f}});
  EXPECT_TRUE(player->isMoving);
  EXPECT_TRUE(player->moveQueue.empty());
  EXPECT_EQ(player->curPos, (engine::Vec2i{3, 0}));
  ASSERT_EQ(move->datas.size(), 3u);
  const float times[] = {0.15f, 0.13f, 0.5f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(move->datas[i].end, StandPoint({i + 1, 0})) << i;
    EXPECT_FLOAT_EQ(move->datas[i].duration, times[i]) << i;
    ASSERT_TRUE(move->datas[i].ease) << i;
    // The square ease maps half the time to a quarter of the way: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(move->datas[i].ease(0.5f), 0.25f) << i;
  }
}

TEST_F(MovePlayerTest, TheMinerMovesUntilTheLastTweenEnds) {
  for (int x = 0; x < 3; ++x) Cell(x, 0, true);
  Queue({{{1, 0}, 0.25f}, {{2, 0}, 0.25f}});
  // One tween step advances per frame: two frames for two tweens.
  world.Update(0.25f);
  EXPECT_TRUE(player->isMoving);
  world.Update(0.25f);
  EXPECT_FALSE(player->isMoving);
  EXPECT_EQ(position->value, StandPoint({2, 0}));
}

TEST_F(MovePlayerTest, AtRestTheMinerIdlesOrStands) {
  struct Case {
    const char* name;
    int digsUsed;
    int row;  // the resting cell's row, counted from the map's bottom
    const char* state;
  };
  const int bottom = MapBottom();
  for (const Case& c :
       {Case{"digs left, far from the bottom", 3, 3, "Idle"}, Case{"digs used up", 15, 3, "Idle1"},
        Case{"two rows above the bottom", 3, 2, "Idle1"}, Case{"on the last row", 3, 1, "Idle1"}}) {
    count->cur = c.digsUsed;
    // A cell's row is x + y, so with y = 0 its x alone is the row. The cases at 3 and 2 rows from
    // the bottom sit on either side of the limit between Idle and Idle1.
    const int row = bottom - c.row;
    Cell(row, 0, true);
    // Starts from a pose that no case expects; otherwise an Idle1 left by the case before could
    // pass without the move setting anything.
    animator->Play("DigAnim");
    Queue({{{row, 0}, 0.25f}});
    ASSERT_GT(RunToRest(), 0) << c.name;
    EXPECT_EQ(animator->currentState(), c.state) << c.name;
    EXPECT_EQ(player->curPos, (engine::Vec2i{row, 0})) << c.name;
  }
}

TEST_F(MovePlayerTest, NothingQueuedOrOnlyMissingCellsLeaveTheMinerAtRest) {
  Queue({});
  EXPECT_FALSE(player->isMoving);
  // The path names a cell the grid does not hold: it must give no tween, since without one nothing
  // would later end the move, and curPos must stay where it was.
  Queue({{{5, 5}, 0.15f}});  // no such cell
  EXPECT_FALSE(player->isMoving);
  EXPECT_TRUE(move->datas.empty());
  EXPECT_EQ(player->curPos, (engine::Vec2i{0, 0}));
}

}  // namespace
}  // namespace drelmoor::testing
