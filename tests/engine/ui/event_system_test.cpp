// The pointer dispatch: the topmost target under the pointer, interface above the world, and
// objects that do not take presses.

#include "engine/ui/event_system.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "ui_test_support.h"

namespace engine::testing {
namespace {

class EventSystemTest : public UiTest {};

TEST_F(EventSystemTest, PressGoesToTheTopmostTargetUnderThePointer) {
  GameObject* back = Ui("back", nullptr, {400, 400});
  GameObject* front = Ui("front", nullptr, {200, 200}, {100, 0});
  AddImage(back, Color::Hex(0x333333));
  AddImage(front, Color::Hex(0x666666));
  Down({640, 960});
  EXPECT_EQ(events.pressed(), front);
  Up({640, 960});
  Down({400, 960});  // only the back one there
  EXPECT_EQ(events.pressed(), back);
  Up({400, 960});

  // Drawn first now, so below.
  front->SetSiblingIndex(0);
  Down({640, 960});
  EXPECT_EQ(events.pressed(), back);
  Up({640, 960});

  // A canvas sorted above wins over the other canvas whatever its hierarchy.
  GameObject* top = GameObject::Create("TopCanvas");
  top->AddComponent<Canvas>()->sortingOrder = 5;
  GameObject* popup = Ui("popup", top, {100, 100}, {100, 0});
  AddImage(popup, Color::Hex(0xffffff));
  Down({640, 960});
  EXPECT_EQ(events.pressed(), popup);
  Up({640, 960});

  // Images that take no presses, hidden and inactive ones let the press through.
  popup->GetComponent<Image>()->raycastTarget(false);
  Down({640, 960});
  EXPECT_EQ(events.pressed(), back);
  Up({640, 960});
  back->SetActive(false);
  Down({640, 960});
  EXPECT_EQ(events.pressed(), front);
  Up({640, 960});
}

TEST_F(EventSystemTest, PressBubblesFromPassivePartsToTheObjectThatActsOnIt) {
  // A start button made of an image, a press-down action and a label child.
  GameObject* start = Ui("startBtn", nullptr, {400, 200});
  AddImage(start, Color::Hex(0x22aa22));
  auto* action = start->AddComponent<PointerProbe>();
  GameObject* label = Ui("label", start, {300, 100});
  AddImage(label, Color::Hex(0xffffff));
  GameObject* icon = Ui("icon", label, {50, 50});
  AddImage(icon, Color::Hex(0x000000));
  Tap({540, 960});  // on the icon, two levels down
  EXPECT_EQ(action->downs, 1);
  EXPECT_EQ(action->clicks, 1);

  // A panel with nothing that acts on presses keeps the press: it covers what lies below.
  GameObject* cover = Ui("cover", nullptr, {600, 600});
  AddImage(cover, Color{0, 0, 0, 0.5f});
  Down({540, 960});
  EXPECT_EQ(events.pressed(), cover);
  Up({540, 960});
  EXPECT_EQ(action->downs, 1);
}

TEST_F(EventSystemTest, InterfaceSitsAboveWorldSprites) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->AddComponent<Camera>();
  GameObject* rock = GameObject::Create("rock");
  auto* sr = rock->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::Solid("rock", 300, 300, Color{1, 1, 1, 1});
  sr->takesPresses = true;
  sr->sortingOrder = 1000;
  auto* rockProbe = rock->AddComponent<PointerProbe>();
  GameObject* hud = Ui("hud", nullptr, {100, 100});
  AddImage(hud, Color::Hex(0xffffff));

  Tap({540, 960});
  EXPECT_EQ(rockProbe->downs, 0);
  Tap({640, 960});  // beside the interface, on the rock
  EXPECT_EQ(rockProbe->downs, 1);
  EXPECT_EQ(rockProbe->clicks, 1);
}

TEST_F(EventSystemTest, PressMovedPastTheThresholdIsADragOfThePressedObject) {
  GameObject* o = Ui("pad", nullptr, {600, 600});
  AddImage(o, Color::Hex(0xffffff));
  auto* probe = o->AddComponent<PointerProbe>();
  Down({540, 960});
  Move({545, 965});
  EXPECT_EQ(probe->begins, 0);
  Move({540, 1100});
  Move({540, 1200});
  Up({540, 1200});
  EXPECT_EQ(probe->begins, 1);
  EXPECT_EQ(probe->drags, 2);
  EXPECT_EQ(probe->ends, 1);
  EXPECT_EQ(probe->endAt, (Vec2{540, 1200}));
  EXPECT_EQ(probe->clicks, 0);
  EXPECT_EQ(probe->ups, 1);
}

}  // namespace
}  // namespace engine::testing
