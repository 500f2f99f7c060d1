// CountShakeSystem: the frame sequence of a shake, the default range, and the pass that ends
// where a shake switches off.

#include "toolkit/animators/count_shake_system.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "framework/world.h"

namespace drelmoor {
namespace {

using engine::Vec3;

// The engine is declared ahead of the world, so it exists before the world is built and outlives
// it.
class CountShakeSystemTest : public ::testing::Test {
 protected:
  CountShakeSystemTest() { world.AddUpdate<CountShakeSystem>(); }

  struct Shaker {
    std::shared_ptr<CountShake> shake;
    std::shared_ptr<Position> position;
  };
  // Starts a shake on a new entity, leaving radio and count at their defaults. The position begins
  // at 9, 9, 9, away from every orgion used here, so a write by the system shows. The order of
  // calls matters where one shake affects another later in the list.
  Shaker AddShaker(Vec3 orgion, engine::Vec2i range) {
    EntityPtr entity = world.AddEntity();
    Shaker s{entity->Add<CountShake>(), entity->Add<Position>()};
    s.shake->orgion = orgion;
    s.shake->range = range;
    s.shake->isRun = true;
    s.position->value = {9, 9, 9};
    return s;
  }
  // Only x is measured against radio; y and z are bounded through their equality with x, since one
  // offset is shared by all three axes.
  static void ExpectShaken(const Shaker& s) {
    const Vec3 offset = s.position->value - s.shake->orgion;
    EXPECT_LE(std::fabs(offset.x), s.shake->radio);
    EXPECT_EQ(offset.x, offset.y);
    EXPECT_EQ(offset.x, offset.z);
  }

  engine::Engine e;
  World world;
};

// The upper bound of the range is exclusive, so {3, 4} can only choose 3. The count then runs 3,
// 2, 1, 0: two displaced frames, and the frame that reaches 0 puts the position back at orgion.
// isRun is still true there and needs one more frame to clear.
TEST_F(CountShakeSystemTest, RangeThreeFourChoosesThenShakesTwiceReturnsAndSwitchesOff) {
  Shaker s = AddShaker({1, 2, 3}, {3, 4});
  world.Update(0.1f);  // choosing frame
  EXPECT_EQ(s.shake->count, 3);
  EXPECT_EQ(s.position->value, Vec3(9, 9, 9));
  world.Update(0.1f);
  EXPECT_EQ(s.shake->count, 2);
  ExpectShaken(s);
  world.Update(0.1f);
  EXPECT_EQ(s.shake->count, 1);
  ExpectShaken(s);
  world.Update(0.1f);
  EXPECT_EQ(s.shake->count, 0);
  EXPECT_EQ(s.position->value, Vec3(1, 2, 3));
  EXPECT_TRUE(s.shake->isRun);
  world.Update(0.1f);  // switching-off frame
  EXPECT_FALSE(s.shake->isRun);
  EXPECT_EQ(s.shake->count, -1);
  // Moved by hand to show that a finished shake no longer writes the position.
  s.position->value = {7, 7, 7};
  world.Update(0.1f);
  EXPECT_EQ(s.position->value, Vec3(7, 7, 7));
}

TEST_F(CountShakeSystemTest, ShakeLaterInTheListMissesTheFrameAnEarlierOneSwitchesOff) {
  // The range {1, 2} gives a count of 1, so this shake chooses in frame one, returns in frame two
  // and switches off in frame three.
  Shaker first = AddShaker({0, 0, 0}, {1, 2});
  Shaker later = AddShaker({5, 5, 5}, {0, 0});
  world.Update(0.1f);
  EXPECT_GE(later.shake->count, 5);
  EXPECT_LE(later.shake->count, 13);
  const int chosen = later.shake->count;
  world.Update(0.1f);  // first: back at orgion (its only shake frame)
  EXPECT_EQ(later.shake->count, chosen - 1);
  world.Update(0.1f);  // first switches off; the pass ends there
  EXPECT_FALSE(first.shake->isRun);
  EXPECT_EQ(later.shake->count, chosen - 1);
  // With the first shake off, the later one counts down again: it lost one frame and was not
  // cancelled.
  world.Update(0.1f);
  EXPECT_EQ(later.shake->count, chosen - 2);
}

TEST_F(CountShakeSystemTest, DefaultRangeChoosesFiveToThirteenFrames) {
  Shaker s = AddShaker({0, 0, 0}, {0, 0});
  bool sawFive = false, sawThirteen = false;
  // Setting isRun with a count of -1 makes the system choose afresh each time. If the nine counts
  // are equally likely, 300 runs all but rule out missing either end.
  for (int run = 0; run < 300; ++run) {
    s.shake->isRun = true;
    s.shake->count = -1;
    world.Update(0.1f);
    ASSERT_GE(s.shake->count, 5);
    ASSERT_LE(s.shake->count, 13);
    sawFive |= s.shake->count == 5;
    sawThirteen |= s.shake->count == 13;
  }
  EXPECT_TRUE(sawFive);
  EXPECT_TRUE(sawThirteen);
}

}  // namespace
}  // namespace drelmoor
