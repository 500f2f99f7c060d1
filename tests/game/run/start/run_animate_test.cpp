// The drill's run into the opening hole and back, and the hand-over to the lift ride.

#include "game/run/start/run_animate.h"

#include <gtest/gtest.h>

#include "game/digsite/miner/move_player_to_bottom.h"
#include "run_start_fixture.h"

namespace drelmoor {
namespace {

class RunAnimateTest : public RunStartFixture {
 protected:
  float DrillY() const { return drill->Get<Position>()->value.y; }
};

TEST_F(RunAnimateTest, TheBitsLowerEdgeReachesTheFloorOfTheHole) {
  struct Case {
    float size;
    int depth;
    float pixels;
    float y;
  } cases[] = {
      {1, 14, 100, -6.3f},     // -(7 - 0.5) - (0 - 0.2)
      {2.9f, 7, 100, -9.45f},  // -(8.7 - 0.5) - (1.45 - 0.2)
      {2.9f, 0, 0, 0.2f},      // no hole: the tip stays just above the surface
  };
  for (const Case& c : cases)
    EXPECT_NEAR(RunAnimate::TargetY(c.size, c.depth, c.pixels), c.y, 1e-5)
        << c.size << " " << c.depth << " " << c.pixels;
}

TEST_F(RunAnimateTest, RunsDownLitThenHandsOverToTheLiftAndClimbsBack) {
  first->depth = 14;
  world.AddCommand<RunAnimate>();
  Frame();
  EXPECT_TRUE(bit->GetBool("Run"));
  EXPECT_TRUE(bitLight->activeSelf());
  EXPECT_FALSE(IsQueued<MovePlayerToBottom>());

  // 100-pixel picture (the fixture's bit is 100 px high), cell size 1.
  ASSERT_TRUE(RunUntil([this] { return IsQueued<MovePlayerToBottom>(); }, 1));
  EXPECT_NEAR(DrillY(), -6.3f, 1e-4);
  EXPECT_FLOAT_EQ(drill->Get<Position>()->value.x, 0);
  EXPECT_FALSE(bitLight->activeSelf());
  EXPECT_TRUE(bit->GetBool("Run"));

  ASSERT_TRUE(RunUntil([this] { return !bit->GetBool("Run"); }, 3));
  EXPECT_FLOAT_EQ(DrillY(), kDrillRest);
}

TEST_F(RunAnimateTest, WithoutItsMotionTheLiftGoesDownAtOnce) {
  drill->Remove<MoveTo>();
  RunAnimate run;
  ASSERT_TRUE(world.SetSystemEntities(run));
  run.world(&world);
  run.Execute();
  EXPECT_TRUE(IsQueued<MovePlayerToBottom>());
  EXPECT_FALSE(bit->GetBool("Run"));
  EXPECT_FALSE(bitLight->activeSelf());
}

}  // namespace
}  // namespace drelmoor
