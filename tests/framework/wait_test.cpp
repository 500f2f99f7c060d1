// One-shot timers made with WorldEx::Wait.

#include "framework/wait.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/world.h"
#include "framework/world_ex.h"

namespace drelmoor {
namespace {

// Runs WaitSystem in a bare World and moves time on by calling Update with chosen steps. Tests
// keep the entity returned by WorldEx::Wait to check when its callback fires and when it leaves
// the world.
class WaitSystemTest : public ::testing::Test {
 protected:
  WaitSystemTest() { world.AddUpdate<WaitSystem>(); }
  World world;
};

TEST_F(WaitSystemTest, CallbackFiresOnceAfterItsTimeAndTheEntityIsGone) {
  int fired = 0;
  EntityPtr timer = WorldEx::Wait(world, 1.0f, [&] { ++fired; });
  // Held here so that the elapsed time can still be read after the entity is removed.
  auto wait = timer->Get<Wait>();
  ASSERT_NE(wait, nullptr);
  // Three steps reach 0.75; the fourth reaches exactly 1.0, which is enough to fire.
  for (int frame = 1; frame <= 3; ++frame) world.Update(0.25f);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(world.HasEntity(timer->Id));
  world.Update(0.25f);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(world.HasEntity(timer->Id));
  EXPECT_FLOAT_EQ(wait->add, 1.0f);
  world.Update(0.25f);
  world.Update(0.25f);
  EXPECT_EQ(fired, 1);
}

TEST_F(WaitSystemTest, TimersRunIndependentlyAndAnEmptyCallbackJustEnds) {
  int fired = 0;
  EntityPtr silent = WorldEx::Wait(world, 0.1f, nullptr);
  EntityPtr later = WorldEx::Wait(world, 0.3f, [&] { ++fired; });
  world.Update(0.2f);
  EXPECT_FALSE(world.HasEntity(silent->Id));
  EXPECT_TRUE(world.HasEntity(later->Id));
  world.Update(0.2f);
  EXPECT_EQ(fired, 1);
}

TEST_F(WaitSystemTest, FailingCallbackFiresOnceAndLaterFramesRunNormally) {
  int fired = 0;
  EntityPtr bad = WorldEx::Wait(world, 0.1f, [&] {
    ++fired;
    throw std::runtime_error("callback failed");
  });
  int after = 0;
  WorldEx::Wait(world, 0.5f, [&] { ++after; });
  EXPECT_THROW(world.Update(0.2f), std::runtime_error);
  // The timer is removed even though its callback threw, so it cannot fire again.
  EXPECT_FALSE(world.HasEntity(bad->Id));
  // These frames add 0.6, enough for the 0.5 timer without counting the failed frame.
  for (int i = 0; i < 3; ++i) world.Update(0.2f);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(after, 1);
}

}  // namespace
}  // namespace drelmoor
