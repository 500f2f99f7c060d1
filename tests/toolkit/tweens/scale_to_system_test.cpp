// ScaleToSystem: the same queue on Scale, with 0 as the idle step index.

#include "toolkit/tweens/scale_to_system.h"

#include <gtest/gtest.h>

#include "framework/world.h"

namespace drelmoor {
namespace {

using engine::Vec3;

class ScaleToSystemTest : public ::testing::Test {
 protected:
  ScaleToSystemTest() {
    world.AddUpdate<ScaleToSystem>();
    entity = world.AddEntity();
    tween = entity->Add<ScaleTo>();
    scale = entity->Add<Scale>();
  }

  World world;
  EntityPtr entity;
  std::shared_ptr<ScaleTo> tween;
  std::shared_ptr<Scale> scale;
};

TEST_F(ScaleToSystemTest, RunsFromTheCurrentScaleAndIdlesAtIndexZero) {
  EXPECT_EQ(tween->stepIdx, 0);
  scale->value = {1, 1, 1};
  int finished = 0;
  tween->To({2, 2, 2}, 0.5f).To({0, 0, 0}, 0.5f, [&] { ++finished; });
  world.Update(0.25f);
  EXPECT_EQ(scale->value, Vec3(1.5f, 1.5f, 1.5f));
  EXPECT_EQ(tween->stepIdx, 0);
  EXPECT_TRUE(tween->isSetted);
  world.Update(0.25f);
  world.Update(0.5f);
  EXPECT_EQ(scale->value, Vec3(0, 0, 0));
  EXPECT_EQ(finished, 1);

  world.Update(0.5f);
  EXPECT_TRUE(tween->datas.empty());
  EXPECT_EQ(tween->stepIdx, 0);
  EXPECT_FALSE(tween->isSetted);

  scale->value = {3, 3, 3};  // a new tween starts from wherever the scale is now
  tween->To({4, 4, 4}, 1.0f);
  world.Update(0.5f);
  EXPECT_EQ(scale->value, Vec3(3.5f, 3.5f, 3.5f));
}

}  // namespace
}  // namespace drelmoor
