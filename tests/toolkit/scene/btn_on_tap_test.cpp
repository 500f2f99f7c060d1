// The press-down trigger fires when the pointer goes down, also on a label inside its button,
// and not again on release.

#include "toolkit/scene/btn_on_tap.h"

#include "engine/ui/button.h"
#include "scene_fixture.h"

namespace drelmoor::testing {
namespace {

class BtnOnTapTest : public SceneBehaviourFixture {};

TEST_F(BtnOnTapTest, FiresOnThePressNotOnTheRelease) {
  engine::GameObject* start = UiImage("startBtn", nullptr, {400, 200});
  start->AddComponent<engine::Button>();
  auto* tap = start->AddComponent<BtnOnTap>();
  UiImage("label", start, {300, 100});  // covers the centre
  int calls = 0;
  tap->onClick = [&] { ++calls; };

  PressFrame(kCentre);
  EXPECT_EQ(calls, 1);
  Frames(3, 1.0f / 60);  // held
  EXPECT_EQ(calls, 1);
  ReleaseFrame(kCentre);
  EXPECT_EQ(calls, 1);

  // Beside the button nothing happens; without a callback a press is harmless.
  PressFrame({100, 100});
  ReleaseFrame({100, 100});
  EXPECT_EQ(calls, 1);
  tap->onClick = nullptr;
  PressFrame(kCentre);
  ReleaseFrame(kCentre);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace drelmoor::testing
