// The dig step: which cell a tap digs, the fillets it hides, the allowance it counts, the
// commands it queues in order, and taps while the miner is still moving.

#include "game/digsite/dig/dig_ground.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "dig_fixture.h"
#include "game/digsite/dig/dig_next_ground.h"
#include "game/digsite/dig/dig_the_hole.h"
#include "game/digsite/finds/eat_item.h"
#include "game/digsite/miner/find_way1.h"
#include "game/digsite/miner/move_player.h"
#include "game/run/boss/check_entry_boss_lv.h"
#include "game/run/end/game_over.h"

namespace drelmoor::testing {
namespace {

// Cuts a shaft, stands the miner at its bottom and runs the dig command there, checking where he
// goes, what is counted and what gets queued. ReadyAtTheBottom comes first in each test, because
// it makes the cells and runs DigTheHole, which also supplies the two fillets FilletShown reads.
// RunNow leaves the commands a dig has queued for Queued to list, while AddCommand with
// world.Update drains them as well. Apart from the first dig of an even shaft, sign -1 adds one to
// x and sign 1 adds one to y.
class DigGroundTest : public DigFixture {
 protected:
  // The shaft of `depth` is dug and the miner stands at its bottom, as after the lift ride.
  void ReadyAtTheBottom(int depth) {
    MakeSquare(-4, -4, 9, 9);
    digging->depth = depth;
    RunNow<DigTheHole>();
    // Integer division: depth 3 gives (1, 1), a cell the shaft has opened, while depth 4 gives (2,
    // 2), a floor cell that is still ground.
    player->curPos = {depth / 2, depth / 2};
  }
  bool FilletShown(int k) const { return grounds->conners[k]->activeSelf(); }

  // Lists the waiting commands front to back. A type not named here appears under its raw typeid
  // name, so an unexpected command fails the comparison instead of vanishing.
  std::vector<std::string> Queued() const {
    std::vector<std::string> out;
    for (const auto& cmd : world.cmdSystems()) {
      const ICommandSystem& c = *cmd;
      if (typeid(c) == typeid(CheckEntryBossLv))
        out.push_back("CheckEntryBossLv");
      else if (typeid(c) == typeid(DigNextGround))
        out.push_back("DigNextGround");
      else if (typeid(c) == typeid(EatItem))
        out.push_back("EatItem");
      else if (typeid(c) == typeid(FindWay1))
        out.push_back("FindWay1");
      else if (typeid(c) == typeid(MovePlayer))
        out.push_back("MovePlayer");
      else if (typeid(c) == typeid(GameOver))
        out.push_back("GameOver");
      else
        out.push_back(typeid(c).name());
    }
    return out;
  }
};

TEST_F(DigGroundTest, FirstDigOfAnEvenShaftGoesStraightDown) {
  ReadyAtTheBottom(4);
  player->sign = 1;
  RunNow<DigGround>();
  EXPECT_EQ(player->curPos, (engine::Vec2i{2, 2}));
  EXPECT_EQ(player->offset, 1);
  EXPECT_EQ(count->cur, 1);
  EXPECT_TRUE(FilletShown(0));
  EXPECT_TRUE(FilletShown(1));
  // DigGround has moved the miner but only queued the digging, so that step is run by hand to mark
  // the cell.
  RunNow<DigNextGround>();
  EXPECT_TRUE(At(2, 2)->Has<Digged>());

  // From the centre floor cell the next digs go sideways and leave the fillets alone.
  player->sign = -1;
  RunNow<DigGround>();
  EXPECT_EQ(player->curPos, (engine::Vec2i{3, 2}));
  player->sign = 1;
  RunNow<DigGround>();
  EXPECT_EQ(player->curPos, (engine::Vec2i{3, 3}));
  EXPECT_TRUE(FilletShown(0));
  EXPECT_TRUE(FilletShown(1));
  EXPECT_EQ(count->cur, 3);
}

TEST_F(DigGroundTest, FirstDigOfAnOddShaftGoesToTheChosenSideAndHidesItsFillet) {
  struct Case {
    int sign;
    engine::Vec2i cell;
    int hidden;
  };
  for (const Case& c : {Case{-1, {2, 1}, 0}, Case{1, {1, 2}, 1}}) {
    SCOPED_TRACE(c.sign);
    // Cells, count and offset are reset by hand; the fillet hidden by the first case is shown
    // again by DigTheHole inside ReadyAtTheBottom.
    grounds->values.clear();
    count->cur = 0;
    player->offset = 0;
    ReadyAtTheBottom(3);
    player->sign = c.sign;
    RunNow<DigGround>();
    EXPECT_EQ(player->curPos, c.cell);
    EXPECT_EQ(player->offset, 0);
    EXPECT_EQ(count->cur, 1);
    EXPECT_FALSE(FilletShown(c.hidden));
    EXPECT_TRUE(FilletShown(1 - c.hidden));
  }
}

TEST_F(DigGroundTest, ADigQueuesItsStepsInOrderAndTheLastAllowedDigStillDigs) {
  ReadyAtTheBottom(3);
  // 14 + 1 reaches the maximum of 15, so GameOver is queued, and behind MovePlayer, so the last
  // move is handled before the run ends.
  count->max = 15;
  count->cur = 14;
  player->sign = 1;
  RunNow<DigGround>();
  EXPECT_EQ(count->cur, 15);
  EXPECT_EQ(Queued(), (std::vector<std::string>{"CheckEntryBossLv", "DigNextGround", "EatItem",
                                                "FindWay1", "MovePlayer", "GameOver"}));
  ASSERT_EQ(player->moveQueue.size(), 1u);
  EXPECT_EQ(player->moveQueue.front().pp, (engine::Vec2i{1, 2}));
  EXPECT_FLOAT_EQ(player->moveQueue.front().time, 0.15f);
}

TEST_F(DigGroundTest, ADigBeforeTheLastLeavesTheRunGoing) {
  ReadyAtTheBottom(3);
  count->max = 15;
  count->cur = 13;
  player->sign = -1;
  RunNow<DigGround>();
  EXPECT_EQ(Queued(), (std::vector<std::string>{"CheckEntryBossLv", "DigNextGround", "EatItem",
                                                "FindWay1", "MovePlayer"}));
}

TEST_F(DigGroundTest, ATapWhileMovingDoesNothing) {
  ReadyAtTheBottom(3);
  player->sign = 1;
  player->isMoving = true;
  perTap->digPreGround = 4;
  // The update would also run whatever the tap had queued, so cell (1, 2) staying unmarked shows
  // that no dig step followed.
  world.AddCommand<DigGround>();
  world.Update(0.016f);
  EXPECT_EQ(player->curPos, (engine::Vec2i{1, 1}));
  EXPECT_EQ(count->cur, 0);
  EXPECT_TRUE(player->moveQueue.empty());
  EXPECT_TRUE(world.cmdSystems().empty());
  EXPECT_EQ(perTap->digPreGround, 4);
  EXPECT_TRUE(FilletShown(1));
  EXPECT_FALSE(At(1, 2)->Has<Digged>());
}

TEST_F(DigGroundTest, EveryTapDigsOneCellWhateverTheCountPerTapSays) {
  struct Case {
    int digPreGround, lastTime;
    int wantPreGround, wantLastTime;
  };
  // With lastTime at 0 or -1 the tap sets the pair to 1 and -1; with 3 both values stay. The row
  // {5, -1} still moves the miner a single cell, from (1, 1) to (2, 1), and counts 1.
  const Case cases[] = {{1, 0, 1, -1}, {3, 0, 1, -1}, {5, -1, 1, -1}, {2, 3, 2, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.digPreGround * 10 + c.lastTime);
    grounds->values.clear();
    ReadyAtTheBottom(3);
    count->cur = 0;
    player->moveQueue.clear();
    perTap->digPreGround = c.digPreGround;
    perTap->lastTime = c.lastTime;
    player->sign = -1;
    RunNow<DigGround>();
    EXPECT_EQ(perTap->digPreGround, c.wantPreGround);
    EXPECT_EQ(perTap->lastTime, c.wantLastTime);
    EXPECT_EQ(player->curPos, (engine::Vec2i{2, 1}));
    EXPECT_EQ(count->cur, 1);
    EXPECT_EQ(player->moveQueue.size(), 1u);
  }
}

TEST_F(DigGroundTest, AQueuedTapDigsTheCellInTheSameDrain) {
  ReadyAtTheBottom(3);
  player->sign = -1;
  world.AddCommand<DigGround>();
  // DigGround adds DigNextGround while the queue is being drained, and it has to run within this
  // one update for the cell to be marked.
  world.Update(0.016f);
  EXPECT_TRUE(At(2, 1)->Has<Digged>());
  EXPECT_FALSE(At(1, 2)->Has<Digged>());
  EXPECT_EQ(count->cur, 1);
}

}  // namespace
}  // namespace drelmoor::testing
