// AddedValueSystem: the pending amount drains into the shown value, the overshoot is taken back,
// and `over` runs once on the frame after the drain.

#include "toolkit/animators/added_value_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/world.h"

namespace drelmoor {
namespace {

class AddedValueSystemTest : public ::testing::Test {
 protected:
  AddedValueSystemTest() {
    world.AddUpdate<AddedValueSystem>();
    counter = world.AddEntity()->Add<AnimAddedValue>();
  }
  World world;
  std::shared_ptr<AnimAddedValue> counter;
};

TEST_F(AddedValueSystemTest, DrainsToStartPlusPendingAndRunsOverTheFrameAfter) {
  struct Case {
    float add, speed;
    int dir;
    float value;
    std::vector<float> shown;  // value after each frame of 1 s; `over` runs on the next one
  };
  const Case cases[] = {
      {10, 4, -1, 50, {46, 42, 40}},
      {3, 1, 1, 0, {1, 2, 3}},
      {-5, 4, 1, 7, {2}},  // a negative amount is applied whole in one frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "add " << c.add << " value " << c.value);
    counter->add = c.add;
    counter->speed = c.speed;
    counter->dir = c.dir;
    counter->value = c.value;
    int over = 0;
    counter->over = [&] { ++over; };
    for (float shown : c.shown) {
      world.Update(1.0f);
      EXPECT_FLOAT_EQ(counter->value, shown);
      EXPECT_EQ(over, 0);
    }
    EXPECT_EQ(counter->add, 0.0f);
    world.Update(1.0f);
    EXPECT_EQ(over, 1);
    EXPECT_FALSE(counter->over);
    world.Update(1.0f);
    EXPECT_EQ(over, 1);
    EXPECT_FLOAT_EQ(counter->value, c.shown.back());
  }
}

TEST_F(AddedValueSystemTest, OverInstalledByOverSurvivesForTheNextCount) {
  int first = 0, second = 0;
  counter->over = [&] {
    ++first;
    counter->add = 2;
    counter->over = [&] { ++second; };
  };
  world.Update(1.0f);  // nothing pending: over runs at once
  EXPECT_EQ(first, 1);
  world.Update(1.0f);
  world.Update(1.0f);
  world.Update(1.0f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_FLOAT_EQ(counter->value, 2.0f);
}

}  // namespace
}  // namespace drelmoor
