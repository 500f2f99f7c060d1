// Rect transforms: anchors against the parent's rectangle on different screen aspects, the one
// truth of localPosition, and rectangles on the logical screen.

#include "engine/ui/rect_transform.h"

#include "ui_test_support.h"

namespace engine::testing {
namespace {

class RectTransformTest : public UiTest {};

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3);
  EXPECT_NEAR(r.y, y, 1e-3);
  EXPECT_NEAR(r.w, w, 1e-3);
  EXPECT_NEAR(r.h, h, 1e-3);
}

TEST_F(RectTransformTest, ScreenLaidOutForOneAspectStaysRightOnATallerOne) {
  // A HUD bar hung 40 px below the top edge, a button 150 px above the bottom, a centred panel.
  GameObject* hud = Ui("hud", nullptr, {0, 1}, {1, 1}, {0.5f, 1}, {0, 200}, {0, -40});
  GameObject* gold = Ui("gold", hud, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {300, 80}, {-20, 0});
  GameObject* button = Ui("button", nullptr, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {400, 120}, {0, 150});
  GameObject* panel = Ui("panel", nullptr, {600, 600});

  Rect r;
  ASSERT_TRUE(hud->GetComponent<RectTransform>()->ScreenRect(r));
  ExpectRect(r, 0, 1920 - 240, 1080, 200);
  gold->GetComponent<RectTransform>()->ScreenRect(r);
  ExpectRect(r, 1080 - 320, 1920 - 180, 300, 80);
  button->GetComponent<RectTransform>()->ScreenRect(r);
  ExpectRect(r, 340, 150, 400, 120);

  e.screenSize({1080, 2340});
  Canvas::RefreshAll();
  hud->GetComponent<RectTransform>()->ScreenRect(r);
  ExpectRect(r, 0, 2340 - 240, 1080, 200);
  gold->GetComponent<RectTransform>()->ScreenRect(r);
  ExpectRect(r, 1080 - 320, 2340 - 180, 300, 80);
  button->GetComponent<RectTransform>()->ScreenRect(r);
  ExpectRect(r, 340, 150, 400, 120);
  panel->GetComponent<RectTransform>()->ScreenRect(r);
  ExpectRect(r, 240, 1170 - 300, 600, 600);
  // The anchored positions are what the layout says on both screens.
  EXPECT_EQ(hud->GetComponent<RectTransform>()->anchoredPosition(), (Vec2{0, -40}));
  EXPECT_EQ(gold->GetComponent<RectTransform>()->anchoredPosition(), (Vec2{-20, 0}));
}

TEST_F(RectTransformTest, StretchedAnchorsFollowTheParentAndPositionIsOnTheScreen) {
  GameObject* frame = Ui("frame", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -100}, {0, 0});
  auto* rt = frame->GetComponent<RectTransform>();
  EXPECT_EQ(rt->size(), (Vec2{980, 1820}));
  e.screenSize({1080, 2340});
  EXPECT_EQ(rt->size(), (Vec2{980, 2240}));

  // A child's local position counts from the canvas centre; position() is the screen point.
  GameObject* label = GameObject::Create("label", canvasObject);
  label->localPosition({100, 50, 0});
  Canvas::RefreshAll();
  EXPECT_EQ(label->position(), (Vec3{640, 1220, 0}));
}

TEST_F(RectTransformTest, AnchoredPositionIsReadFromAndWritesLocalPosition) {
  GameObject* o = Ui("o", nullptr, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {100, 100}, {10, -60});
  auto* rt = o->GetComponent<RectTransform>();
  EXPECT_EQ(o->localPosition(), (Vec3{10, 960 - 60, 0}));
  o->localPosition({30, 800, 0});  // game code moving the object directly
  EXPECT_EQ(rt->anchoredPosition(), (Vec2{30, -160}));
  // New anchors keep the anchored position, so the object moves with them.
  rt->anchorMin({0, 0});
  rt->anchorMax({0, 0});
  EXPECT_EQ(rt->anchoredPosition(), (Vec2{30, -160}));
  EXPECT_EQ(o->localPosition(), (Vec3{-540 + 30, -960 - 160, 0}));

  // Moving to another parent keeps the place on the screen.
  GameObject* box = Ui("box", nullptr, {200, 200}, {300, 300});
  const Vec3 before = o->position();
  o->SetParent(box);
  Canvas::RefreshAll();
  EXPECT_EQ(o->position(), before);
}

TEST_F(RectTransformTest, ResizedParentCarriesAnchoredChildren) {
  GameObject* panel = Ui("panel", nullptr, {400, 400});
  GameObject* close = Ui("close", panel, {1, 1}, {1, 1}, {1, 1}, {50, 50}, {0, 0});
  Rect r;
  close->GetComponent<RectTransform>()->ScreenRect(r);
  ExpectRect(r, 540 + 200 - 50, 960 + 200 - 50, 50, 50);
  panel->GetComponent<RectTransform>()->sizeDelta({600, 800});
  close->GetComponent<RectTransform>()->ScreenRect(r);
  ExpectRect(r, 540 + 300 - 50, 960 + 400 - 50, 50, 50);
}

}  // namespace
}  // namespace engine::testing
