// The scene's bounce curve reaches the easing when its holder's object is created.

#include "toolkit/scene/bounce_out.h"

#include "scene_fixture.h"
#include "toolkit/tweens/ease.h"

namespace drelmoor::testing {
namespace {

class BounceOutTest : public SceneBehaviourFixture {
 protected:
  ~BounceOutTest() override { Ease::bounceOut = engine::AnimationCurve(); }
};

TEST_F(BounceOutTest, HandsItsCurveToTheEasingWhenItsObjectIsCreated) {
  Ease::bounceOut = engine::AnimationCurve();
  {
    // As a scene builds it: the object and its values first, the wake once the build is done.
    engine::Engine::BuildScope build;
    engine::GameObject* holder = engine::GameObject::Create("BounceOut");
    auto* bounce = holder->AddComponent<BounceOut>();
    bounce->curve = engine::AnimationCurve({{0, 0}, {0.5f, 1}, {0.75f, 0.8f}, {1, 1}});
    EXPECT_TRUE(Ease::bounceOut.empty());
  }
  ASSERT_EQ(Ease::bounceOut.length(), 4);
  EXPECT_FLOAT_EQ(Ease::BounceOut(0.5f), 1.0f);
  EXPECT_FLOAT_EQ(Ease::BounceOut(0.75f), 0.8f);
}

}  // namespace
}  // namespace drelmoor::testing
