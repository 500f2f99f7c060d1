// ScaleAnimSystem: the pop-in queued on ScaleTo, starting in the same frame.

#include "toolkit/animators/scale_anim_system.h"

#include <gtest/gtest.h>

#include "framework/world.h"
#include "toolkit/tweens/scale_to_system.h"

namespace drelmoor {
namespace {

using engine::Vec3;

// ScaleAnimSystem is registered ahead of ScaleToSystem, so a tween it queues is advanced within
// the same update. The other order would delay the pop by a frame.
class ScaleAnimSystemTest : public ::testing::Test {
 protected:
  ScaleAnimSystemTest() {
    world.AddUpdate<ScaleAnimSystem>();
    world.AddUpdate<ScaleToSystem>();
    entity = world.AddEntity();
  }
  World world;
  EntityPtr entity;
};

TEST_F(ScaleAnimSystemTest, PopsUpToTheAdjustedPeakThenSettlesAndRunsTheAction) {
  struct Case {
    float start, adjust, peak, rest;
  };
  // The peak is 1.2 · adjust and the rest is adjust itself, so an adjust of 0.5 gives 0.6 and 0.5.
  const Case cases[] = {{0.7f, 1, 1.2f, 1.0f}, {0, 0.5f, 0.6f, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "start " << c.start << " adjust " << c.adjust);
    auto anim = entity->Add<ScaleAnim>();
    anim->startScale = Vec3::One() * c.start;
    anim->adjust = c.adjust;
    int done = 0;
    anim->action = [&] { ++done; };

    // The rise takes 0.2 s and the settling 0.1 s. In the first case this frame shows 0.7 + 0.75 ·
    // 0.5 = 1.075. ScaleAnim is already gone by then, which lets the next case add a new one while
    // Scale and ScaleTo stay on the entity.
    world.Update(0.1f);  // half-way up already: Square1(0.5) = 0.75
    EXPECT_FALSE(entity->Has<ScaleAnim>());
    auto scale = entity->Get<Scale>();
    ASSERT_NE(scale, nullptr);
    ASSERT_TRUE(entity->Has<ScaleTo>());
    EXPECT_FLOAT_EQ(scale->value.x, c.start + 0.75f * (c.peak - c.start));
    world.Update(0.1f);
    EXPECT_FLOAT_EQ(scale->value.x, c.peak);
    EXPECT_FLOAT_EQ(scale->value.z, c.peak);
    EXPECT_EQ(done, 0);
    world.Update(0.1f);
    EXPECT_FLOAT_EQ(scale->value.y, c.rest);
    EXPECT_EQ(done, 1);
    world.Update(0.1f);  // the queue goes idle again, ready for the next pop
    EXPECT_TRUE(entity->Get<ScaleTo>()->datas.empty());
  }
}

// The pop adds its two steps, up and settle, behind the running one, making three. The finished
// step is still at index 0 after this frame. startScale does not show here: the scale ends on 3
// and the next step starts from there.
TEST_F(ScaleAnimSystemTest, AppendsToATweenAlreadyRunning) {
  auto scale = entity->Add<Scale>();
  auto tween = entity->Add<ScaleTo>();
  tween->To({3, 3, 3}, 0.2f);
  world.Update(0.1f);
  auto anim = entity->Add<ScaleAnim>();
  anim->startScale = {0.2f, 0.2f, 0.2f};
  world.Update(0.1f);
  EXPECT_EQ(entity->Get<Scale>(), scale);
  ASSERT_EQ(tween->datas.size(), 3u);
  EXPECT_EQ(scale->value, Vec3(3, 3, 3));  // the running step ended on its own target
  EXPECT_EQ(tween->datas[1].start, Vec3(3, 3, 3));
}

}  // namespace
}  // namespace drelmoor
