// Scroll views: dragging the content, normalised positions and their ends, drag reports, and
// buttons inside the content.

#include "engine/ui/scroll_rect.h"

#include "engine/ui/button.h"
#include "engine/ui/rect_mask.h"
#include "ui_test_support.h"

namespace engine::testing {
namespace {

class ScrollRectTest : public UiTest {
 protected:
  // A 1000 px tall view over 3000 px of content hung from its top (vertical scrolling).
  ScrollRectTest() {
    view = Ui("view", nullptr, {1080, 1000});
    AddImage(view, Color::Hex(0x202020));
    view->AddComponent<RectMask2D>();
    scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->inertia = false;
    GameObject* c = Ui("content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 3000}, {0, 0});
    scroll->content = c->GetComponent<RectTransform>();
    scroll->onBeginDrag.AddListener([this](Vec2 p) { begins.push_back(p); });
    scroll->onEndDrag.AddListener([this](Vec2 p) { ends.push_back(p); });
  }
  void Drag(Vec2 from, Vec2 to) {
    Down(from);
    Move({from.x, from.y + (to.y - from.y) / 2});
    Move(to);
    Up(to);
  }
  GameObject* view = nullptr;
  ScrollRect* scroll = nullptr;
  std::vector<Vec2> begins, ends;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithinItsEnds) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // showing the top
  auto* probe = view->AddComponent<PointerProbe>();          // like a page menu on the view
  Drag({540, 800}, {540, 1300});                             // content pulled up 500 px
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-4);
  ASSERT_EQ(begins.size(), 1u);
  EXPECT_EQ(begins[0], (Vec2{540, 1050}));  // where the drag began, past the threshold
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0], (Vec2{540, 1300}));
  EXPECT_EQ(probe->begins, 1);
  EXPECT_EQ(probe->ends, 1);
  EXPECT_EQ(probe->beginAt, begins[0]);

  Drag({540, 500}, {540, 1900});
  Drag({540, 500}, {540, 1900});  // far past the bottom end
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
  Drag({540, 1400}, {540, 1000});
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.2f, 1e-4);
  Drag({540, 1400}, {540, 500});
  Drag({540, 1400}, {540, 500});
  Drag({540, 1400}, {540, 500});
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  // Horizontal scrolling is off and the content is no wider than the view.
  Drag({300, 1000}, {900, 1000});
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, PlacingTheNormalisedPositionStopsAtTheEnds) {
  const float contentTopAtOne = 960 + 500;
  auto contentTop = [&] {
    Rect r;
    scroll->content->ScreenRect(r);
    return r.y + r.h;
  };
  scroll->verticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(contentTop(), contentTopAtOne + 1000);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
  scroll->verticalNormalizedPosition(1.1f);  // the map opened on its last island
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  EXPECT_FLOAT_EQ(contentTop(), contentTopAtOne);
  scroll->normalizedPosition({0.3f, -2});
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, ButtonInTheContentClicksOnATapAndScrollsOnADrag) {
  GameObject* b = Ui("island", scroll->content->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f},
                     {400, 300}, {0, -250});
  AddImage(b, Color::Hex(0x44aa44));
  int clicks = 0;
  b->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  auto* probe = b->AddComponent<PointerProbe>();
  const Vec2 at{540, 960 + 500 - 250};
  Tap(at);
  EXPECT_EQ(clicks, 1);

  Down(at);
  Move({at.x, at.y + 40});
  EXPECT_EQ(probe->ups, 2);  // let go as the drag began
  EXPECT_FALSE(b->GetComponent<Button>()->isPressed());
  Move({at.x, at.y + 200});
  Up({at.x, at.y + 200});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(probe->ups, 2);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 200 / 2000.0f, 1e-4);

  // Scrolled out of the view (clipped, still on the screen), the button takes no presses.
  scroll->verticalNormalizedPosition(0.805f);
  Rect r;
  b->GetComponent<RectTransform>()->ScreenRect(r);
  ASSERT_GT(r.center().y, 960 + 500);
  ASSERT_LT(r.center().y, 1920);
  Tap(r.center());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, ReleasedDragGlidesOnAndStopsAtTheEnd) {
  scroll->inertia = true;
  scroll->verticalNormalizedPosition(0.9f);
  e.StartAndUpdate();
  Down({540, 800});
  for (int i = 1; i <= 6; ++i) {
    Move({540, 800.0f + 40 * i});
    e.BeginFrame(1 / 60.0f);
    e.LateUpdate();
  }
  Up({540, 1040});
  const float released = scroll->verticalNormalizedPosition();
  EXPECT_GT(scroll->velocity().y, 0);
  for (int i = 0; i < 10; ++i) {
    e.BeginFrame(1 / 60.0f);
    e.LateUpdate();
  }
  EXPECT_LT(scroll->verticalNormalizedPosition(), released);
  for (int i = 0; i < 600; ++i) {
    e.BeginFrame(1 / 60.0f);
    e.LateUpdate();
  }
  EXPECT_GE(scroll->verticalNormalizedPosition(), 0);
  EXPECT_EQ(scroll->velocity(), (Vec2{0, 0}));
}

}  // namespace
}  // namespace engine::testing
