// The canvas: drawing order (world, then canvases by sorting order, parents before children),
// placement on the screen, masks.

#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_mask.h"
#include "ui_test_support.h"

namespace engine::testing {
namespace {

// Builds small scenes, renders them with Draw() and reads single pixels back with Pixel(), on a
// logical screen centred at (540, 960). The first test stacks a world sprite, a panel with a child
// and a second canvas, then changes only the sorting order and draws again. The second compares
// what a mask lets through on screen with what Raycast finds at nearby points, then resizes the
// screen and draws once more.
class CanvasTest : public UiTest {};

TEST_F(CanvasTest, DrawsAboveTheWorldInHierarchyAndSortingOrder) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->AddComponent<Camera>()->backgroundColor = Color::Hex(0x000000);
  GameObject* rock = GameObject::Create("rock");
  auto* sr = rock->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::Solid("rock", 600, 600, Color::Hex(0x0000ff));
  // A high order ranks the rock among world sprites only; the panel must still cover it.
  sr->sortingOrder = 100;

  GameObject* panel = Ui("panel", nullptr, {400, 400});
  AddImage(panel, Color::Hex(0xff0000));
  AddImage(Ui("child", panel, {100, 100}), Color::Hex(0x00ff00));
  // A second canvas, sorted above the first.
  GameObject* top = GameObject::Create("Top");
  auto* topCanvas = top->AddComponent<Canvas>();
  topCanvas->sortingOrder = 1;
  AddImage(Ui("badge", top, {50, 50}, {150, 150}), Color::Hex(0xffffff));

  Draw();
  EXPECT_EQ(Pixel({540 - 250, 960}), Rgb(0x0000ff));  // world only
  EXPECT_EQ(Pixel({540 - 150, 960}), Rgb(0xff0000));  // panel over the world
  EXPECT_EQ(Pixel({540, 960}), Rgb(0x00ff00));        // child over its parent
  EXPECT_EQ(Pixel({540 + 150, 960 + 150}), Rgb(0xffffff));
  // The badge centre, 150 px out, lies within the panel (200 px each way) but outside the child
  // (50 px), so red must show once the badge drops below.
  topCanvas->sortingOrder = -1;
  Draw();
  EXPECT_EQ(Pixel({540 + 150, 960 + 150}), Rgb(0xff0000));
}

TEST_F(CanvasTest, FollowsTheScreenSizeAndMasksClipTheirChildren) {
  GameObject* window = Ui("window", nullptr, {200, 200});
  window->AddComponent<RectMask2D>();
  GameObject* wide = Ui("wide", window, {600, 100});
  AddImage(wide, Color::Hex(0xffff00));
  Draw();
  EXPECT_EQ(Pixel({540, 960}), Rgb(0xffff00));
  // The window spans x 440 to 640 and the wide image 240 to 840, so 700 is on the image but
  // clipped, for drawing and presses alike, while 620 is inside both.
  EXPECT_EQ(Pixel({700, 960}), Rgb(0x000000));
  EXPECT_EQ(EventSystem::Raycast({700, 960}), nullptr);
  EXPECT_EQ(EventSystem::Raycast({620, 960}), wide);

  e.screenSize({1080, 2340});
  Draw();
  // The canvas centre moves to 2340 / 2 = 1170. The strip now covers y 1120 to 1220, which leaves
  // the old centre black.
  EXPECT_EQ(canvasObject->position(), (Vec3{540, 1170, 0}));
  EXPECT_EQ(Pixel({540, 1170}), Rgb(0xffff00));
  EXPECT_EQ(Pixel({540, 960}), Rgb(0x000000));
}

}  // namespace
}  // namespace engine::testing
