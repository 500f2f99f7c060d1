// Auto-dig: the side of the nearest find along the two lines down from the miner, a random side
// when the lines leave the ground first, and one dig each time the miner rests.

#include "game/digsite/miner/auto_dig_system.h"

#include "game/digsite/dig/dig_ground.h"
#include "miner_fixture.h"

namespace drelmoor::testing {
namespace {

// Checks how auto-dig picks a side and when it acts on it. findDir walks both lines down from a
// cell and answers 1 for down-right (y grows), -1 for down-left (x grows) or 0 for no find; the
// system turns that answer into the player's sign and queues a DigGround. The tests call findDir
// directly first, then run the system through world updates.
class AutoDigSystemTest : public MinerFixture {
 protected:
  AutoDigSystemTest() {
    Square(8);
    g->Add<AutoDig>();
    world.AddUpdate<AutoDigSystem>();
  }
  void Find(int x, int y) { grounds->Get(x, y)->Add<Item>(); }
};

TEST_F(AutoDigSystemTest, TheNearestFindAlongEitherLineGivesTheSide) {
  struct Case {
    const char* name;
    std::vector<engine::Vec2i> finds;
    engine::Vec2i from;
    int side;
  };
  for (const Case& c :
       std::vector<Case>{{"down-right at 2 beats down-left at 3", {{5, 2}, {2, 4}}, {2, 2}, 1},
                         {"down-left at 2 beats down-right at 3", {{4, 2}, {2, 5}}, {2, 2}, -1},
                         {"equal distance: down-left", {{4, 2}, {2, 4}}, {2, 2}, -1},
                         {"the miner's own cell", {{2, 2}}, {2, 2}, -1},
                         {"no find before the edge", {}, {2, 2}, 0},
                         {"the down-left line leaves first", {{5, 6}}, {5, 2}, 0},
                         {"finds off the lines do not count", {{3, 3}, {4, 4}}, {2, 2}, 0}}) {
    // The cases share one ground, so the finds of the case before must go first.
    for (auto& [key, cell] : grounds->values) cell->Remove<Item>();
    for (engine::Vec2i f : c.finds) Find(f.x, f.y);
    EXPECT_EQ(AutoDigSystem::findDir(*grounds, c.from), c.side) << c.name;
  }
}

TEST_F(AutoDigSystemTest, DigsTowardTheFindOnlyWhileTheMinerRests) {
  Find(2, 4);
  player->curPos = {2, 2};
  player->isMoving = true;
  world.Update(0.1f);
  EXPECT_EQ(Queued<DigGround>(), 0);
  player->isMoving = false;
  world.Update(0.1f);
  EXPECT_EQ(Queued<DigGround>(), 1);
  EXPECT_EQ(player->sign, 1);
}

TEST_F(AutoDigSystemTest, WithoutAFindInReachASeededRandomSidePicks) {
  player->curPos = {2, 2};
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    e.random().InitState(seed);
    // A second generator with the same seed predicts the system's draw; this holds only while that
    // draw is the first one after InitState.
    engine::Random copy(seed);
    const int expected = copy.Range(-5.0f, 5.0f) >= 0 ? 1 : -1;
    // 0 is neither side, so a sign left from the seed before cannot pass for a new pick.
    player->sign = 0;
    world.Update(0.1f);
    EXPECT_EQ(player->sign, expected) << seed;
  }
}

}  // namespace
}  // namespace drelmoor::testing
