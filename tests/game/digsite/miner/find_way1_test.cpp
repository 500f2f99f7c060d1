// The path after a dig: falls through dug cells, slides into them down-left first, and the step
// onto the map's bottom floor; MovePlayer turns the path into one tween chain.

#include "game/digsite/miner/find_way1.h"

#include <vector>

#include "game/digsite/miner/move_player.h"
#include "miner_fixture.h"

namespace drelmoor::testing {
namespace {

class FindWay1Test : public MinerFixture {
 protected:
  FindWay1Test() { Square(8); }
  // Runs the path from the freshly dug cell `from`, as the dig step leaves it.
  std::vector<MoveData> PathFrom(engine::Vec2i from) {
    player->curPos = from;
    player->moveQueue.clear();
    world.AddCommand<FindWay1>();
    world.Update(0);
    return {player->moveQueue.begin(), player->moveQueue.end()};
  }
  static void ExpectPath(const std::vector<MoveData>& got, const std::vector<MoveData>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(got[i].pp, want[i].pp) << "step " << i;
      EXPECT_FLOAT_EQ(got[i].time, want[i].time) << "step " << i;
    }
  }
};

TEST_F(FindWay1Test, FallsThroughDugCellsRowAfterRow) {
  Dig({{1, 1}, {2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}, {3, 3}});
  ExpectPath(PathFrom({1, 1}), {{{3, 3}, 0.15f}});
  EXPECT_EQ(player->curPos, (engine::Vec2i{3, 3}));
}

TEST_F(FindWay1Test, SlidesDownLeftFirstThenTriesToFallAgain) {
  // Both lower neighbours dug, the cell straight below not.
  Dig({{1, 1}, {2, 1}, {1, 2}});
  ExpectPath(PathFrom({1, 1}), {{{1, 1}, 0.15f}, {{2, 1}, 0.13f}, {{2, 1}, 0.15f}});

  // Each slide ends in a fall attempt before the next slide.
  Dig({{3, 1}});
  ExpectPath(PathFrom({1, 1}),
             {{{1, 1}, 0.15f}, {{2, 1}, 0.13f}, {{2, 1}, 0.15f}, {{3, 1}, 0.13f}, {{3, 1}, 0.15f}});
  // A fall after a slide: from (3, 1) the cells below are open.
  Dig({{4, 1}, {3, 2}, {4, 2}});
  ExpectPath(PathFrom({1, 1}),
             {{{1, 1}, 0.15f}, {{2, 1}, 0.13f}, {{2, 1}, 0.15f}, {{3, 1}, 0.13f}, {{4, 2}, 0.15f}});
}

TEST_F(FindWay1Test, SlidesDownRightWhenOnlyThatSideIsOpen) {
  Dig({{1, 1}, {1, 2}});
  ExpectPath(PathFrom({1, 1}), {{{1, 1}, 0.15f}, {{1, 2}, 0.13f}, {{1, 2}, 0.15f}});
}

TEST_F(FindWay1Test, TheBottomIsNeitherFallenNorSlidInto) {
  // Dug cells of the map's bottom: the miner stays.
  grounds->Get(2, 1)->Add<BtmDepth>()->value = 3;
  grounds->Get(2, 2)->Add<BtmDepth>()->value = 2;
  Dig({{1, 1}, {2, 1}, {1, 2}, {2, 2}});
  grounds->Get(1, 2)->Add<BtmDepth>()->value = 3;
  ExpectPath(PathFrom({1, 1}), {{{1, 1}, 0.15f}});
}

TEST_F(FindWay1Test, StepsOntoTheBottomFloorRightBelow) {
  grounds->Get(4, 4)->Add<BtmDepth>()->value = 1;
  Dig({{3, 3}});
  ExpectPath(PathFrom({3, 3}), {{{3, 3}, 0.15f}, {{4, 4}, 0.15f}});
  // A deeper bottom row is not the floor.
  grounds->Get(4, 4)->Need<BtmDepth>().value = 2;
  ExpectPath(PathFrom({3, 3}), {{{3, 3}, 0.15f}});
}

TEST_F(FindWay1Test, OneTweenPerCellStartingWithTheDugCell) {
  count->max = 15;
  Dig({{1, 1}, {2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}, {3, 3}});
  // The dig step queues the step into the dug cell, then the path and the move.
  player->curPos = {1, 1};
  player->moveQueue.emplace_back(engine::Vec2i{1, 1}, 0.15f);
  world.AddCommand<FindWay1>();
  world.AddCommand<MovePlayer>();
  world.Update(0);
  EXPECT_TRUE(player->moveQueue.empty());
  ASSERT_EQ(move->datas.size(), 2u);
  EXPECT_EQ(move->datas[0].end, StandPoint({1, 1}));
  EXPECT_FLOAT_EQ(move->datas[0].duration, 0.15f);
  EXPECT_EQ(move->datas[1].end, StandPoint({3, 3}));
  EXPECT_FLOAT_EQ(move->datas[1].duration, 0.15f);

  // Without a fall the repeated dug cell gives one tween.
  move->Clear();
  player->isMoving = false;
  Dig({{5, 5}});
  player->curPos = {5, 5};
  player->moveQueue.emplace_back(engine::Vec2i{5, 5}, 0.15f);
  world.AddCommand<FindWay1>();
  world.AddCommand<MovePlayer>();
  world.Update(0);
  ASSERT_EQ(move->datas.size(), 1u);
  EXPECT_EQ(move->datas[0].end, StandPoint({5, 5}));
}

}  // namespace
}  // namespace drelmoor::testing
