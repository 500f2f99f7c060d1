// Images and labels that no canvas holds are drawn in the world: their rectangle in hundredths of
// a unit, through the camera, sorted with the world's sprites.

#include <memory>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "ui_test_support.h"

namespace engine::testing {
namespace {

class WorldGraphicTest : public UiTest {
 protected:
  WorldGraphicTest() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->localPosition({1, 1, -10});
    camera = cam->AddComponent<Camera>();
    camera->backgroundColor = Color::Hex(0x000000);
    camera->orthographicSize = 9.6f;  // 100 logical pixels per unit
  }

  // A world object carrying an image of `size` logical pixels in `hex`.
  Image* WorldImage(Vec3 at, Vec2 size, unsigned hex, GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create("worldImage", parent);
    o->localPosition(at);
    auto* img = AddImage(o, Color::Hex(hex));
    img->rectTransform()->sizeDelta(size);
    return img;
  }
  SpriteRenderer* WorldSprite(Vec3 at, unsigned hex, int order) {
    GameObject* o = GameObject::Create("sprite");
    o->localPosition(at);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::Solid("solid", 100, 100, Color::Hex(hex));
    r->sortingOrder = order;
    return r;
  }

  Camera* camera = nullptr;
};

TEST_F(WorldGraphicTest, AnImageOutsideTheCanvasCoversItsRectangleInHundredthsOfAUnit) {
  // 200x100 pixels around (3, 4): world x 2..4, y 3.5..4.5; the camera at (1, 1) shows world
  // (1, 1) at the screen centre (540, 960), 100 pixels per unit: screen x 640..840, y 1210..1310.
  WorldImage({3, 4, 0}, {200, 100}, 0xff0000);
  Draw();
  EXPECT_EQ(Pixel({645, 1215}), Rgb(0xff0000));  // inside, near the bottom-left corner
  EXPECT_EQ(Pixel({835, 1305}), Rgb(0xff0000));  // inside, near the top-right corner
  EXPECT_EQ(Pixel({635, 1260}), Rgb(0x000000));  // left of it
  EXPECT_EQ(Pixel({845, 1260}), Rgb(0x000000));  // right of it
  EXPECT_EQ(Pixel({740, 1205}), Rgb(0x000000));  // below it
  EXPECT_EQ(Pixel({740, 1315}), Rgb(0x000000));  // above it

  Rect r;
  ASSERT_TRUE(WorldImage({3, 4, 0}, {200, 100}, 0xff0000)->ScreenRect(r));
  EXPECT_NEAR(r.x, 640, 0.01f);
  EXPECT_NEAR(r.y, 1210, 0.01f);
  EXPECT_NEAR(r.w, 200, 0.01f);
  EXPECT_NEAR(r.h, 100, 0.01f);
}

TEST_F(WorldGraphicTest, TheObjectsScaleAndTheCameraMoveTheDrawnRectangle) {
  Image* img = WorldImage({1, 1, 0}, {100, 100}, 0x00ff00);
  img->gameObject()->localScale({2, 3, 1});
  Draw();
  // 2 by 3 units around the screen centre.
  EXPECT_EQ(Pixel({445, 815}), Rgb(0x00ff00));
  EXPECT_EQ(Pixel({635, 1105}), Rgb(0x00ff00));
  EXPECT_EQ(Pixel({430, 960}), Rgb(0x000000));
  EXPECT_EQ(Pixel({540, 1120}), Rgb(0x000000));

  camera->gameObject()->localPosition({0, 1, -10});
  Draw();
  EXPECT_EQ(Pixel({545, 960}), Rgb(0x00ff00));
  EXPECT_EQ(Pixel({735, 960}), Rgb(0x00ff00));
  EXPECT_EQ(Pixel({535, 960}), Rgb(0x000000));
}

TEST_F(WorldGraphicTest, ItSortsWithTheSpritesByOrderThenDepth) {
  Image* img = WorldImage({1, 1, 0}, {100, 100}, 0xff0000);
  WorldSprite({1, 1, 0}, 0x0000ff, 1);
  Draw();
  EXPECT_EQ(Pixel({540, 960}), Rgb(0x0000ff));  // the sprite's higher order is on top

  img->sortingOrder = 2;
  Draw();
  EXPECT_EQ(Pixel({540, 960}), Rgb(0xff0000));

  // The same order: the nearer one (smaller z) is drawn last, whatever was made first.
  img->sortingOrder = 1;
  img->gameObject()->localPosition({1, 1, -1});
  Draw();
  EXPECT_EQ(Pixel({540, 960}), Rgb(0xff0000));
  img->gameObject()->localPosition({1, 1, 1});
  Draw();
  EXPECT_EQ(Pixel({540, 960}), Rgb(0x0000ff));
}

TEST_F(WorldGraphicTest, ALabelOutsideTheCanvasShowsAtItsWorldPlace) {
  GameObject* o = GameObject::Create("worldLabel");
  o->localPosition({-2, 5, 0});  // screen (240, 1360)
  auto* t = o->AddComponent<Text>();
  t->text = "7m";
  t->fontSize = 60;
  t->color = Color::Hex(0xffffff);
  t->alignment = TextAnchor::MiddleCenter;
  t->rectTransform()->sizeDelta({300, 100});
  Draw();
  int lit = 0, elsewhere = 0;
  SDL_Surface* s = surface();
  for (int y = 0; y < s->h; y += 2)
    for (int x = 0; x < s->w; x += 2) {
      const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
      if (p[0] + p[1] + p[2] < 300) continue;
      const float sx = float(x), sy = float(s->h - y);
      (sx > 150 && sx < 330 && sy > 1310 && sy < 1410 ? lit : elsewhere)++;
    }
  EXPECT_GT(lit, 20);
  EXPECT_EQ(elsewhere, 0);
}

TEST_F(WorldGraphicTest, UnderACanvasOrHiddenItIsNotDrawnInTheWorld) {
  // The canvas places its children in logical pixels from the screen centre: this one shows at
  // (560, 980), not at world (20, 20).
  GameObject* ui = Ui("ui", nullptr, {20, 20}, {20, 20});
  AddImage(ui, Color::Hex(0xff0000));
  WorldDrawable::SortKey key;
  EXPECT_FALSE(ui->GetComponent<Image>()->InWorld(key));

  GameObject* parent = GameObject::Create("hidden");
  Image* hidden = WorldImage({1, 1, 0}, {100, 100}, 0x00ff00, parent);
  EXPECT_TRUE(hidden->InWorld(key));
  parent->SetActive(false);
  EXPECT_FALSE(hidden->InWorld(key));
  parent->SetActive(true);
  hidden->enabled(false);
  Draw();
  EXPECT_EQ(Pixel({540, 960}), Rgb(0x000000));
  EXPECT_EQ(Pixel({560, 980}), Rgb(0xff0000));

  // A world graphic takes no presses.
  hidden->enabled(true);
  EXPECT_EQ(events.Raycast({540, 960}), nullptr);
}

}  // namespace
}  // namespace engine::testing
