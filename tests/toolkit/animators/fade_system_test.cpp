// FadeInSystem and FadeOutSystem: unclamped ends, the action in the ending frame, one-shot
// removal.

#include <gtest/gtest.h>

#include "framework/world.h"
#include "toolkit/animators/fade_in_system.h"
#include "toolkit/animators/fade_out_system.h"

namespace drelmoor {
namespace {

class FadeInSystemTest : public ::testing::Test {
 protected:
  FadeInSystemTest() {
    world.AddUpdate<FadeInSystem>();
    entity = world.AddEntity();
    alpha = entity->Add<Alpha>();
    fade = entity->Add<FadeIn>();
  }
  World world;
  EntityPtr entity;
  std::shared_ptr<Alpha> alpha;
  std::shared_ptr<FadeIn> fade;
};

// The alpha goes 0.2, 0.7, 1.2 in steps of 2 · 0.25. The step that passes dest is kept whole, not
// cut back to it.
TEST_F(FadeInSystemTest, OvershootsDestAndEndsWithItsActionInThatFrame) {
  alpha->value = 0.2f;
  fade->speed = 2;
  int done = 0;
  // The check inside the action proves the order: the last alpha is written before the action
  // runs, so an action may read the final value.
  fade->action = [&] {
    ++done;
    EXPECT_FLOAT_EQ(alpha->value, 1.2f);
  };
  world.Update(0.25f);
  EXPECT_FLOAT_EQ(alpha->value, 0.7f);
  EXPECT_TRUE(entity->Has<FadeIn>());
  EXPECT_EQ(done, 0);
  world.Update(0.25f);
  EXPECT_FLOAT_EQ(alpha->value, 1.2f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(entity->Has<FadeIn>());
  world.Update(0.25f);
  EXPECT_FLOAT_EQ(alpha->value, 1.2f);
}

// The action swaps the ending fade for a new one. Removal by type after the action would take the
// new fade away with the old, so the entity must still hold the very object the action added.
TEST_F(FadeInSystemTest, ActionThatStartsAFreshFadeOnTheEntityKeepsIt) {
  fade->dest = 0.5f;
  std::shared_ptr<FadeIn> fresh;
  fade->action = [&] {
    entity->Remove<FadeIn>();
    fresh = entity->Add<FadeIn>();
    fresh->dest = 2;
  };
  world.Update(1.0f);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(entity->Get<FadeIn>(), fresh);
  // The first fade left alpha at 1, and half a second at the default speed adds 0.5, still short
  // of the new dest of 2.
  world.Update(0.5f);
  EXPECT_FLOAT_EQ(alpha->value, 1.5f);
}

class FadeOutSystemTest : public ::testing::Test {
 protected:
  FadeOutSystemTest() {
    world.AddUpdate<FadeOutSystem>();
    entity = world.AddEntity();
    alpha = entity->Add<Alpha>();
    fade = entity->Add<FadeOut>();
  }
  World world;
  EntityPtr entity;
  std::shared_ptr<Alpha> alpha;
  std::shared_ptr<FadeOut> fade;
};

// Alpha falls by 1.5 · 0.2 = 0.3 a frame: 0.5, 0.2, -0.1. Only the frame that passes zero runs the
// action and removes the component, and the negative value stays.
TEST_F(FadeOutSystemTest, GoesBelowZeroAndEndsWithItsAction) {
  alpha->value = 0.5f;
  fade->speed = 1.5f;
  int done = 0;
  fade->action = [&] { ++done; };
  world.Update(0.2f);
  EXPECT_FLOAT_EQ(alpha->value, 0.2f);
  EXPECT_EQ(done, 0);
  world.Update(0.2f);
  EXPECT_FLOAT_EQ(alpha->value, -0.1f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(entity->Has<FadeOut>());
}

}  // namespace
}  // namespace drelmoor
