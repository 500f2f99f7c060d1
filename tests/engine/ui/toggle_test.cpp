// Toggles: a click flips the value and notifies; the check mark follows; code can set it.

#include "engine/ui/toggle.h"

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

}  // namespace
}  // namespace engine::testing
