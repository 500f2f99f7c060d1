// The press-and-grow effect: grows to maxScale while its interactable button is held, returns to
// exactly 1 at the same speed, and holds 1 at rest.

#include "toolkit/scene/buttton_scale.h"

#include "engine/ui/button.h"
#include "scene_fixture.h"

namespace drelmoor::testing {
namespace {

using engine::Vec3;

class ButttonScaleTest : public SceneBehaviourFixture {
 protected:
  ButttonScaleTest() {
    engine::Engine::BuildScope build;
    object = UiImage("propBtn0", nullptr, {300, 300});
    button = object->AddComponent<engine::Button>();
    scale = object->AddComponent<ButttonScale>();
    UiImage("icon", object, {100, 100});
  }

  engine::GameObject* object = nullptr;
  engine::Button* button = nullptr;
  ButttonScale* scale = nullptr;
};

TEST_F(ButttonScaleTest, GrowsWhileHeldAndReturnsWhenReleased) {
  ASSERT_TRUE(scale->btn);
  PressFrame(kCentre, 0.01f);  // on the icon: reaches the button's object
  EXPECT_TRUE(scale->isDown);
  EXPECT_NEAR(object->localScale().x, 1.02f, 1e-5f);
  EXPECT_NEAR(object->localScale().z, 1.02f, 1e-5f);
  Frames(5, 0.01f);  // 0.06 s held: there by 0.05 s, give or take rounding
  EXPECT_EQ(object->localScale(), Vec3(1.1f, 1.1f, 1.1f));
  Frames(10, 0.01f);
  EXPECT_EQ(object->localScale(), Vec3(1.1f, 1.1f, 1.1f));

  ReleaseFrame(kCentre, 0.01f);
  EXPECT_FALSE(scale->isDown);
  EXPECT_NEAR(object->localScale().x, 1.08f, 1e-5f);
  Frames(5, 0.01f);
  EXPECT_EQ(object->localScale(), Vec3(1, 1, 1));
}

TEST_F(ButttonScaleTest, HoldsOneAtRestAndDoesNotGrowOnADisabledButton) {
  object->localScale({0.5f, 0.7f, 1});
  Frame(0.01f);
  EXPECT_EQ(object->localScale(), Vec3(1, 1, 1));

  button->interactable(false);
  PressFrame(kCentre, 0.01f);
  EXPECT_TRUE(scale->isDown);
  Frames(10, 0.01f);
  EXPECT_EQ(object->localScale(), Vec3(1, 1, 1));

  // Made interactable while still held: it grows from then on.
  button->interactable(true);
  Frame(0.01f);
  EXPECT_NEAR(object->localScale().x, 1.02f, 1e-5f);
  ReleaseFrame(kCentre, 0.01f);
}

}  // namespace
}  // namespace drelmoor::testing
