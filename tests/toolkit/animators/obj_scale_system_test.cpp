// ObjScaleSystem: one pulse up to maxScale and back down to minScale, which it then holds.

#include "toolkit/animators/obj_scale_system.h"

#include <gtest/gtest.h>

#include "framework/world.h"

namespace drelmoor {
namespace {

using engine::Vec3;

class ObjScaleSystemTest : public ::testing::Test {
 protected:
  ObjScaleSystemTest() {
    world.AddUpdate<ObjScaleSystem>();
    EntityPtr entity = world.AddEntity();
    pulse = entity->Add<ObjScale>();
    scale = entity->Add<Scale>();
  }
  World world;
  std::shared_ptr<ObjScale> pulse;
  std::shared_ptr<Scale> scale;
};

// isRun covers only the growing half. It clears in the frame that reaches maxScale, and the fall
// back to minScale goes on without it, so setting it again starts another pulse.
TEST_F(ObjScaleSystemTest, PulseGrowsToMaxThenFallsBackToMinAndHolds) {
  scale->value = {1, 1, 1};
  pulse->isRun = true;
  world.Update(0.05f);
  EXPECT_FALSE(pulse->isRun);
  EXPECT_EQ(scale->value, Vec3(1.1f, 1.1f, 1.1f));
  world.Update(0.05f);
  EXPECT_EQ(scale->value, Vec3(1, 1, 1));
  world.Update(0.05f);
  EXPECT_EQ(scale->value, Vec3(1, 1, 1));
}

// Growth is 4 · 0.1 = 0.4 a frame: 1.5, 1.9, then 2.3 cut to 2. Ten more frames leave ample time
// for the fall of 1.5 to 0.5, and the frames after it must not go below minScale.
TEST_F(ObjScaleSystemTest, GrowthIsCappedAtMaxAndRestIsHeldAtMin) {
  pulse->minScale = 0.5f;
  pulse->maxScale = 2;
  pulse->speed = 4;
  scale->value = {1.5f, 1.5f, 1.5f};
  pulse->isRun = true;
  world.Update(0.1f);
  EXPECT_FLOAT_EQ(scale->value.x, 1.9f);
  world.Update(0.1f);  // would reach 2.3
  EXPECT_EQ(scale->value, Vec3(2, 2, 2));
  for (int frame = 0; frame < 10; ++frame) world.Update(0.1f);
  EXPECT_EQ(scale->value, Vec3(0.5f, 0.5f, 0.5f));
}

}  // namespace
}  // namespace drelmoor
