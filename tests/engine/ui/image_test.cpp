// Images: fill geometry, native size, tint and opacity, material colour and drawers, and what
// reaches the screen.

#include "engine/ui/image.h"

#include <memory>
#include <string>

#include "engine/render/material.h"
#include "ui_test_support.h"

namespace engine::testing {
namespace {

class ImageTest : public UiTest {};

TEST_F(ImageTest, FillShowsTheRightPartOfRectAndPicture) {
  struct Case {
    Image::FillMethod method;
    int origin;
    float amount;
    Rect local;
    Vec2 uvMin, uvMax;
  };
  using M = Image::FillMethod;
  const Rect rect{-100, -50, 200, 100};
  const Case cases[] = {
      {M::None, 0, 0.3f, {-100, -50, 200, 100}, {0, 0}, {1, 1}},
      {M::Horizontal, Image::kOriginLeft, 0.25f, {-100, -50, 50, 100}, {0, 0}, {0.25f, 1}},
      {M::Horizontal, Image::kOriginRight, 0.25f, {50, -50, 50, 100}, {0.75f, 0}, {1, 1}},
      {M::Vertical, Image::kOriginBottom, 0.5f, {-100, -50, 200, 50}, {0, 0}, {1, 0.5f}},
      {M::Vertical, Image::kOriginTop, 0.5f, {-100, 0, 200, 50}, {0, 0.5f}, {1, 1}},
      {M::Horizontal, Image::kOriginLeft, 1.7f, {-100, -50, 200, 100}, {0, 0}, {1, 1}},
  };
  auto* img = Ui("img", nullptr, {200, 100})->AddComponent<Image>();
  for (const Case& c : cases) {
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillAmount = c.amount;
    Image::Quad q;
    ASSERT_TRUE(img->ComputeQuad(rect, q));
    EXPECT_FLOAT_EQ(q.local.x, c.local.x);
    EXPECT_FLOAT_EQ(q.local.y, c.local.y);
    EXPECT_FLOAT_EQ(q.local.w, c.local.w);
    EXPECT_FLOAT_EQ(q.local.h, c.local.h);
    EXPECT_EQ(q.uvMin, c.uvMin);
    EXPECT_EQ(q.uvMax, c.uvMax);
  }
  img->fillMethod = M::Vertical;
  img->fillAmount = 0;
  Image::Quad q;
  EXPECT_FALSE(img->ComputeQuad(rect, q));
}

TEST_F(ImageTest, HalfFilledBarDrawsOnlyItsFilledHalf) {
  Image* bar = AddImage(Ui("bar", nullptr, {400, 100}), Color::Hex(0xff0000));
  bar->fillMethod = Image::FillMethod::Horizontal;
  bar->fillAmount = 0.5f;
  Draw();
  EXPECT_EQ(Pixel({345, 960}), Rgb(0xff0000));
  EXPECT_EQ(Pixel({535, 960}), Rgb(0xff0000));
  EXPECT_EQ(Pixel({545, 960}), Rgb(0x000000));
  EXPECT_EQ(Pixel({735, 960}), Rgb(0x000000));
  bar->fillMethod = Image::FillMethod::Vertical;
  bar->fillOrigin = Image::kOriginTop;
  Draw(0.5f);  // also at half the output size
  EXPECT_EQ(Pixel({540, 1000}), Rgb(0xff0000));
  EXPECT_EQ(Pixel({540, 920}), Rgb(0x000000));
}

TEST_F(ImageTest, TintOpacityMaterialAndMissingSpriteShowOnScreen) {
  AddImage(Ui("a", nullptr, {100, 100}, {-300, 0}), Color{1, 1, 1, 0.5f});
  AddImage(Ui("b", nullptr, {100, 100}, {-100, 0}), Color::Hex(0x20ff80));
  auto dark = std::make_shared<Material>("UI/Default");
  dark->color = Color{70 / 255.0f, 70 / 255.0f, 70 / 255.0f, 1};
  Image* c = AddImage(Ui("c", nullptr, {100, 100}, {100, 0}), Color{1, 1, 1, 1});
  c->material = dark;
  Image* d = AddImage(Ui("d", nullptr, {100, 100}, {300, 0}), Color{1, 1, 1, 1});
  d->sprite = nullptr;  // what a missing sprite leaves
  Draw();
  const auto pa = Pixel({240, 960});
  EXPECT_NEAR(pa[0], 128, 2);
  EXPECT_EQ(Pixel({440, 960}), Rgb(0x20ff80));
  EXPECT_EQ(Pixel({640, 960}), (std::array<int, 3>{70, 70, 70}));
  EXPECT_EQ(Pixel({840, 960}), Rgb(0x000000));

  // A material whose shader has a drawer draws the quad its own way.
  int calls = 0;
  Graphic::RegisterMaterialDrawer(
      "Test/Blue", [&](RenderContext& ctx, const Graphic&, const Material&, const UIQuad& q) {
        ++calls;
        DrawQuad(ctx, nullptr, q.m, q.local, q.uvMin, q.uvMax, Color::Hex(0x0000ff));
      });
  c->material = std::make_shared<Material>("Test/Blue");
  Draw();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Pixel({640, 960}), Rgb(0x0000ff));
}

TEST_F(ImageTest, NativeSizeIsTheSpritePixelSize) {
  GameObject* o = Ui("icon", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* img = o->AddComponent<Image>();
  img->sprite = Sprite::Solid("icon", 64, 48, Color{1, 0, 0, 1});
  img->SetNativeSize();
  auto* rt = o->GetComponent<RectTransform>();
  EXPECT_EQ(rt->size(), (Vec2{64, 48}));
  EXPECT_EQ(rt->anchorMax(), rt->anchorMin());
}

TEST_F(ImageTest, RotatedAndScaledImageDrawsWhereItsTransformPutsIt) {
  GameObject* o = Ui("needle", nullptr, {400, 40}, {0, 0});
  AddImage(o, Color::Hex(0x00ff00));
  o->localRotation(90);
  o->localScale({0.5f, 1, 1});
  Draw();
  // Turned upright and half as long: 40 wide, 200 tall around the centre.
  EXPECT_EQ(Pixel({540, 1050}), Rgb(0x00ff00));
  EXPECT_EQ(Pixel({540, 870}), Rgb(0x00ff00));
  EXPECT_EQ(Pixel({540, 1080}), Rgb(0x000000));
  EXPECT_EQ(Pixel({600, 960}), Rgb(0x000000));
}

TEST_F(ImageTest, TurnedPictureKeepsItsMarkedTipWhereTheTurnPutsIt) {
  // An arrow pointing left: a picture twice as wide as tall, grey with a red tip in the middle of
  // its left edge, drawn 80x40. Positive angles turn anticlockwise on screen, as they do for
  // world objects. Each case gives, from the image's centre in logical pixels, where the tip
  // must land; the middles of the other three edges stay grey (a mirrored or unturned picture
  // puts the tip on one of them).
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(pixels, nullptr);
  SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 0x40, 0x40, 0x40, 0xff));
  const SDL_Rect tip{0, 1, 2, 2};
  SDL_FillRect(pixels, &tip, SDL_MapRGBA(pixels->format, 0xff, 0, 0, 0xff));
  auto arrow = std::make_shared<Sprite>("arrow", pixels);

  struct Case {
    float degrees;
    Vec2 tip;
    Vec2 otherEdges[3];
  };
  const Case cases[] = {
      {0, {-30, 0}, {{30, 0}, {0, 15}, {0, -15}}},
      {90, {0, -30}, {{0, 30}, {15, 0}, {-15, 0}}},
      {180, {30, 0}, {{-30, 0}, {0, 15}, {0, -15}}},
      {-90, {0, 30}, {{0, -30}, {15, 0}, {-15, 0}}},
      {270, {0, 30}, {{0, -30}, {15, 0}, {-15, 0}}},
  };
  const Vec2 centre{540, 960};
  GameObject* o = Ui("arrow", nullptr, {80, 40}, {0, 0});
  o->AddComponent<Image>()->sprite = arrow;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    o->localRotation(c.degrees);
    Draw();
    EXPECT_EQ(Pixel(centre + c.tip), Rgb(0xff0000));
    for (Vec2 grey : c.otherEdges) EXPECT_EQ(Pixel(centre + grey), Rgb(0x404040));
  }
  o->SetActive(false);

  // Turned about its pivot: a picture pivoting on its bottom left corner and turned a quarter
  // anticlockwise stands to the left of that corner, its tip at the bottom.
  GameObject* p = Ui("pivoted", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 40}, {200, 0});
  p->AddComponent<Image>()->sprite = arrow;
  p->localRotation(90);
  Draw();
  const Vec2 corner{740, 960};
  EXPECT_EQ(Pixel(corner + Vec2{-20, 10}), Rgb(0xff0000));
  EXPECT_EQ(Pixel(corner + Vec2{-20, 70}), Rgb(0x404040));
  EXPECT_EQ(Pixel(corner + Vec2{20, 10}), Rgb(0x000000));
}

}  // namespace
}  // namespace engine::testing
