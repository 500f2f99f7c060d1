// LoopValueSystem: a sine of the phase, one frame behind it, on the global entity.

#include "toolkit/animators/loop_value_system.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/world.h"

namespace drelmoor {
namespace {

class LoopValueSystemTest : public ::testing::Test {
 protected:
  LoopValueSystemTest() {
    world.AddUpdate<LoopValueSystem>();
    loop = world.GetGlobal(0)->Add<LoopValue>();
  }
  World world;
  std::shared_ptr<LoopValue> loop;
};

// Each frame writes the sine of the current angle and then advances the angle by 3.5 · dt. With a
// tick of 0.2 the angle goes 0, 0.7, 1.4, so the first output is sin(0) and the third is sin(1.4).
TEST_F(LoopValueSystemTest, OutputLagsThePhaseByOneFrame) {
  const float tick = 0.2f;
  world.Update(tick);
  EXPECT_EQ(loop->value, 0.0f);
  EXPECT_FLOAT_EQ(loop->angle, 3.5f * tick);
  world.Update(tick);
  EXPECT_FLOAT_EQ(loop->value, std::sin(3.5f * tick));
  world.Update(tick);
  EXPECT_FLOAT_EQ(loop->value, std::sin(7.0f * tick));
}

// Two updates are needed because the first output is zero even for a loop that runs. For the
// second global the angle is checked instead, as it would have moved in the first frame.
TEST_F(LoopValueSystemTest, OnlyTheFirstGlobalWithALoopValueSwings) {
  auto other = world.AddEntity();
  world.globals.push_back(other->Id);
  auto otherLoop = other->Add<LoopValue>();
  world.Update(0.5f);
  world.Update(0.5f);
  EXPECT_NE(loop->value, 0.0f);
  EXPECT_EQ(otherLoop->angle, 0.0f);
}

}  // namespace
}  // namespace drelmoor
