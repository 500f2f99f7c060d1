// Buttons: click on release inside, press and release hooks for other behaviours, the
// interactable flag and its look, presses on the button's label.

#include "engine/ui/button.h"

#include "engine/ui/text.h"
#include "ui_test_support.h"

namespace engine::testing {
namespace {

// Sends presses, moves and releases to one button and checks the clicks counted by its listener,
// the events seen by a probe on the same object, and the colour drawn. The fixture builds these
// parts anew for each test, but cases within one test share them and must reset the counts
// themselves.
class ButtonTest : public UiTest {
 protected:
  ButtonTest() {
    GameObject* o = Ui("btn", nullptr, {300, 120}, {0, -400});
    image = AddImage(o, Color::Hex(0xffcc00));
    button = o->AddComponent<Button>();
    probe = o->AddComponent<PointerProbe>();
    button->onClick.AddListener([this] { ++clicks; });
  }
  Image* image = nullptr;
  Button* button = nullptr;
  PointerProbe* probe = nullptr;
  int clicks = 0;
  // The button's offset of 0,-400 from the screen's middle at 540,960.
  const Vec2 centre{540, 560};
};

TEST_F(ButtonTest, ClicksOnlyOnAReleaseInsideAfterAPressThatStayedAPress) {
  struct Case {
    const char* what;
    bool interactable;
    std::vector<Vec2> moves;
    Vec2 release;
    int clicks;
  };
  // The wobble strays about 7 units and still clicks. The drag strays 60 and does not, even though
  // it returns to the starting point before the release.
  const Case cases[] = {
      {"tap", true, {}, {540, 560}, 1},
      {"small wobble", true, {{546, 564}}, {545, 563}, 1},
      {"released outside", true, {}, {540, 700}, 0},
      {"dragged and back", true, {{540, 620}, {540, 560}}, {540, 560}, 0},
      {"not interactable", false, {}, {540, 560}, 0},
  };
  for (const Case& c : cases) {
    clicks = 0;
    probe->Reset();
    button->interactable(c.interactable);
    Down(centre);
    for (Vec2 m : c.moves) Move(m);
    Up(c.release);
    EXPECT_EQ(clicks, c.clicks) << c.what;
    // The press and release hooks reach the object's other behaviours whatever the outcome.
    EXPECT_EQ(probe->downs, 1) << c.what;
    EXPECT_EQ(probe->ups, 1) << c.what;
  }
}

TEST_F(ButtonTest, PressOnTheLabelGoesToTheButton) {
  GameObject* label = Ui("label", button->gameObject(), {200, 80});
  label->AddComponent<Text>()->text = "GO";
  Down(centre);
  EXPECT_EQ(events.pressed(), button->gameObject());
  EXPECT_TRUE(button->isPressed());
  Up(centre);
  EXPECT_EQ(clicks, 1);
  // One press reaches the probe once, though the label lies over the button.
  EXPECT_EQ(probe->downs, 1);
}

TEST_F(ButtonTest, StateShowsOnTheTargetGraphic) {
  Draw();
  EXPECT_EQ(Pixel(centre), Rgb(0xffcc00));
  Down(centre);
  Draw();
  // Pixel reads what was last drawn, so each change of state needs a Draw first. Red falls from
  // 0xff to between 0x90 and 0xff when pressed, and below 0x90 when disabled.
  const auto pressed = Pixel(centre);
  EXPECT_LT(pressed[0], 0xff);
  EXPECT_GT(pressed[0], 0x90);
  Up(centre);
  button->interactable(false);
  Draw();
  const auto disabled = Pixel(centre);
  EXPECT_LT(disabled[0], 0x90);
  EXPECT_LT(disabled[1], 0x70);
  button->interactable(true);
  Draw();
  EXPECT_EQ(Pixel(centre), Rgb(0xffcc00));
}

}  // namespace
}  // namespace engine::testing
