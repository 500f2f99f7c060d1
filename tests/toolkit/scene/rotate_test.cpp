// The spinner turns half a turn per second, counter-clockwise, with the frame time.

#include "toolkit/scene/rotate.h"

#include "scene_fixture.h"

namespace drelmoor::testing {
namespace {

class RotateTest : public SceneBehaviourFixture {};

TEST_F(RotateTest, TurnsHalfATurnPerSecond) {
  engine::GameObject* spinner = engine::GameObject::Create("loading");
  spinner->AddComponent<Rotate>();
  Frames(4, 0.0625f);  // a quarter of a second
  EXPECT_NEAR(spinner->localRotation(), 45.0f, 1e-4f);
  Frames(12, 0.0625f);  // a whole second in all
  EXPECT_NEAR(spinner->localRotation(), 180.0f, 1e-4f);
  Frames(20, 0.1f);  // three seconds: one and a half turns, so at half a turn again
  EXPECT_NEAR(std::fmod(spinner->localRotation() + 360.0f, 360.0f), 180.0f, 1e-3f);

  spinner->SetActive(false);
  const float before = spinner->localRotation();
  Frames(5, 0.1f);
  EXPECT_EQ(spinner->localRotation(), before);
}

}  // namespace
}  // namespace drelmoor::testing
