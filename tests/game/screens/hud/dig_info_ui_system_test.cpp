// The dig counter: its text and the centring of text and icon, one frame behind the text.

#include "game/screens/hud/dig_info_ui_system.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/text.h"
#include "framework/world.h"
#include "support/world_fixture.h"

namespace drelmoor {
namespace {

using engine::GameObject;

class DigInfoUISystemTest : public testing::WorldFixture {
 protected:
  DigInfoUISystemTest() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    GameObject* counter = GameObject::Create("digInfo", canvas);
    counter->AddComponent<engine::RectTransform>()->SetSize({400, 120});
    GameObject* text = GameObject::Create("digInfoTxt", counter);
    txt = text->AddComponent<engine::RectTransform>();
    txt->SetSize({150, 100});
    text->localPosition({0, 7, 0});
    label = text->AddComponent<engine::Text>();
    label->fontSize = 60;
    text->AddComponent<engine::ContentSizeFitter>()->horizontalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    img = GameObject::Create("digInfoImg", counter)->AddComponent<engine::RectTransform>();
    img->SetSize({80, 80});
    ui = g->Add<DigInfoUI>();
    ui->txt = txt;
    ui->img = img;
    count = g->Add<DigCount>();
    world.AddUpdate<DigInfoUISystem>();
  }
  // The world's update, then the canvas pass that sizes the label to its text.
  void UpdateAndLayOut() {
    world.Update(0.016f);
    engine::Canvas::RefreshAll();
  }
  // The pair's left and right edges are equally far from the counter's origin.
  void ExpectCentred(float w1) {
    const float left = txt->gameObject()->localPosition().x - w1 / 2;
    const float right = img->gameObject()->localPosition().x + img->size().x / 2;
    EXPECT_NEAR(left, -right, 1e-3);
    EXPECT_NEAR(img->gameObject()->localPosition().x - txt->gameObject()->localPosition().x,
                w1 / 2 + 13.5f + 40, 1e-3);
  }

  std::shared_ptr<DigInfoUI> ui;
  std::shared_ptr<DigCount> count;
  engine::RectTransform* txt;
  engine::RectTransform* img;
  engine::Text* label;
};

TEST_F(DigInfoUISystemTest, ShowsTheDigsAndCentresAWiderTextOnTheNextFrame) {
  count->cur = 1;
  count->max = 15;
  UpdateAndLayOut();
  EXPECT_EQ(label->text, "1/15");
  ExpectCentred(150);  // laid out with the width the rectangle had
  EXPECT_EQ(txt->gameObject()->localPosition().y, 7);
  EXPECT_EQ(img->gameObject()->localPosition().y, 7);
  UpdateAndLayOut();
  const float narrow = txt->size().x;
  ExpectCentred(narrow);

  count->cur = 10;
  count->max = 150;
  UpdateAndLayOut();
  EXPECT_EQ(label->text, "10/150");
  const float wide = txt->size().x;
  ASSERT_GT(wide, narrow);
  ExpectCentred(narrow);  // still the old width this frame
  UpdateAndLayOut();
  ExpectCentred(wide);
}

}  // namespace
}  // namespace drelmoor
