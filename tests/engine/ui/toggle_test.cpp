// Toggles: a click flips the value and notifies; the check mark follows; code can set it; in a
// group, switching one on switches the others off first.

#include "engine/ui/toggle.h"

#include <string>
#include <vector>

#include "ui_test_support.h"

namespace engine::testing {
namespace {

class ToggleTest : public UiTest {};

TEST_F(ToggleTest, ClickFlipsTheValueAndTheCheckMarkFollows) {
  GameObject* o = Ui("music", nullptr, {200, 100});
  AddImage(o, Color::Hex(0x404040));
  GameObject* mark = Ui("mark", o, {60, 60});
  Image* markImage = AddImage(mark, Color::Hex(0x00ff00));
  auto* t = o->AddComponent<Toggle>();
  t->graphic = markImage;
  std::vector<bool> seen;
  t->onValueChanged.AddListener([&](bool v) { seen.push_back(v); });

  Tap({540, 960});  // on the mark: bubbles to the toggle
  EXPECT_FALSE(t->isOn());
  Draw();
  EXPECT_EQ(Pixel({540, 960}), Rgb(0x404040));
  Tap({600, 960});
  EXPECT_TRUE(t->isOn());
  Draw();
  EXPECT_EQ(Pixel({540, 960}), Rgb(0x00ff00));

  t->isOn(true);  // no change, no notice
  t->SetIsOnWithoutNotify(false);
  t->interactable(false);
  Tap({540, 960});
  EXPECT_FALSE(t->isOn());
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(ToggleTest, InAGroupTheOthersGoOffAndSayItBeforeTheOneSwitchedOn) {
  GameObject* holder = Ui("group", nullptr, {10, 10});
  auto* group = holder->AddComponent<ToggleGroup>();
  std::vector<std::string> seen;
  Toggle* toggles[3];
  for (int i = 0; i < 3; ++i) {
    GameObject* o = Ui("skin" + std::to_string(i), nullptr, {100, 100}, {float(300 * i - 300), 0});
    AddImage(o, Color::Hex(0x404040));
    toggles[i] = o->AddComponent<Toggle>();
    toggles[i]->SetIsOnWithoutNotify(i == 0);
    toggles[i]->group(group);
    toggles[i]->onValueChanged.AddListener(
        [&seen, i](bool v) { seen.push_back(std::to_string(i) + (v ? "on" : "off")); });
  }
  Tap({540, 960});
  EXPECT_EQ(seen, (std::vector<std::string>{"0off", "1on"}));
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[1]->isOn());
  // Switching off may leave none on.
  Tap({540, 960});
  EXPECT_FALSE(toggles[1]->isOn());
  toggles[2]->SetIsOnWithoutNotify(true);  // quietly, as a start-up sets the saved one
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_EQ(seen.back(), "1off");

  group->allowSwitchOff = false;
  toggles[2]->isOn(false);
  EXPECT_TRUE(toggles[2]->isOn());
}

}  // namespace
}  // namespace engine::testing
