// The self-contained scale change: from the current parent-relative scale to the target.

#include "toolkit/scene/scene_scale_to.h"

#include "scene_fixture.h"

namespace drelmoor::testing {
namespace {

using engine::Vec3;

// Scales a tip under a parent of scale 2, so a change measured in world scale instead of the tip's
// own would give other numbers.
class SceneScaleToTest : public SceneBehaviourFixture {};

TEST_F(SceneScaleToTest, ScalesFromTheCurrentScaleAndRunsTheCallbackBeforeTheLastWrite) {
  engine::GameObject* parent = engine::GameObject::Create("tipRoot");
  parent->localScale({2, 2, 2});
  engine::GameObject* tip = engine::GameObject::Create("meterTip", parent);
  tip->localScale({0, 0, 0});
  auto* scale = tip->AddComponent<SceneScaleTo>();
  scale->curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  scale->speed = 8;

  // Starts at a value outside the 0 to 1 range, so it cannot pass for a scale the callback read.
  Vec3 seen{-1, -1, -1};
  int calls = 0;
  scale->To({1, 1, 1}, [&] {
    ++calls;
    seen = tip->localScale();
  });
  EXPECT_EQ(scale->orgion, Vec3(0, 0, 0));
  EXPECT_EQ(scale->direction, Vec3(1, 1, 1));
  // Speed 8 times 0.0625 s is exactly half the way, so two frames end the change without rounding.
  Frame(0.0625f);
  EXPECT_FLOAT_EQ(tip->localScale().x, 0.5f);
  Frame(0.0625f);
  ASSERT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(seen.x, 0.5f);
  EXPECT_EQ(tip->localScale(), Vec3(1, 1, 1));

  // Back to nothing from where it stands now.
  scale->To({0, 0, 0});
  EXPECT_EQ(scale->orgion, Vec3(1, 1, 1));
  Frames(3, 0.0625f);
  EXPECT_EQ(tip->localScale(), Vec3(0, 0, 0));
  EXPECT_FALSE(scale->isRun);
  // The way back was started without a callback, and the first one must not run again.
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace drelmoor::testing
