// The world pass leaves out draws an opaque picture drawn later covers wholly or that lie off the
// screen, and draws all the rest: a picture with see-through rows, a faded one or one below
// covers nothing.

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

// A drawable that says where it draws (output pixels) and counts its draws.
class Counted : public Renderer {
 public:
  Rect at;
  int draws = 0;
  void Draw(RenderContext&) override { ++draws; }
  bool OutputBounds(const RenderContext&, Rect& out) const override {
    out = at;
    return true;
  }
};

// A 400x400 picture whose rows [clearFrom, clearTo) have alpha `clearAlpha`; the rest opaque.
std::shared_ptr<Sprite> Card(int clearFrom = 0, int clearTo = 0, Uint8 clearAlpha = 0) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 400, 400, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 400; ++y) {
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < 400; ++x) {
      row[x * 4] = 200, row[x * 4 + 1] = 40, row[x * 4 + 2] = 40;
      row[x * 4 + 3] = y >= clearFrom && y < clearTo ? clearAlpha : 255;
    }
  }
  return std::make_shared<Sprite>("card", s);
}

class HiddenDrawsTest : public ::testing::Test {
 protected:
  HiddenDrawsTest() {
    GameObject* cam = GameObject::Create("camera");
    cam->localPosition({0, 0, -10});
    camera_ = cam->AddComponent<Camera>();
    camera_->orthographicSize = 9.6f;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
  }
  ~HiddenDrawsTest() override {
    Sprite::ForgetRenderer(renderer_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  // The card in the middle of the screen: output pixels 340..740 across, 760..1160 down.
  SpriteRenderer* Cover(std::shared_ptr<Sprite> card, int order = 1) {
    GameObject* o = GameObject::Create("cover");
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = std::move(card);
    r->sortingOrder = order;
    return r;
  }
  Counted* Under(Rect at) {
    auto* c = GameObject::Create("under")->AddComponent<Counted>();
    c->at = at;
    return c;
  }
  void Draw() {
    RenderContext ctx;
    ctx.sdl = renderer_;
    ctx.camera = camera_;
    RenderFrame(ctx);
  }
  std::array<int, 4> Pixel(int x, int y) const {
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

  Engine e;
  Camera* camera_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(HiddenDrawsTest, OnlyWhatAnOpaquePictureAboveCoversWhollyIsLeftOut) {
  struct Case {
    const char* what;
    Rect under;
    int clearFrom, clearTo;
    Uint8 clearAlpha;
    float coverAlpha;
    int coverOrder;
    int draws;
    float coverScale = 1;  // 3: the card 1200 pixels square, over the screen's whole width
  };
  const Case cases[] = {
      {"inside an opaque picture", {400, 800, 200, 200}, 0, 0, 0, 1, 1, 0},
      {"to its very edges", {340, 760, 400, 400}, 0, 0, 0, 1, 1, 0},
      {"a pixel past its edge", {339, 800, 200, 200}, 0, 0, 0, 1, 1, 1},
      {"under its opaque rows", {400, 960, 200, 150}, 0, 150, 0, 1, 1, 0},
      {"under its see-through rows", {400, 800, 200, 100}, 0, 150, 0, 1, 1, 1},
      {"under a row one step short of opaque", {400, 800, 200, 200}, 199, 200, 254, 1, 1, 1},
      {"under the picture faded", {400, 800, 200, 200}, 0, 0, 0, 0.9f, 1, 1},
      {"above the picture", {400, 800, 200, 200}, 0, 0, 0, 1, -1, 1},
      {"off the screen", {1100, 800, 200, 200}, 0, 0, 0, 0.9f, 1, 0},
      {"partly off the screen, the rest under it", {1000, 800, 200, 200}, 0, 0, 0, 1, 1, 0, 3},
      {"partly off the screen, partly beside it", {1000, 300, 200, 200}, 0, 0, 0, 1, 1, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpriteRenderer* cover = Cover(Card(c.clearFrom, c.clearTo, c.clearAlpha), c.coverOrder);
    cover->color = Color{1, 1, 1, c.coverAlpha};
    cover->gameObject()->localScale({c.coverScale, c.coverScale, 1});
    Counted* under = Under(c.under);
    Draw();
    Draw();
    EXPECT_EQ(under->draws, 2 * c.draws);
    cover->gameObject()->SetActive(false);
    under->gameObject()->SetActive(false);
  }
}

TEST_F(HiddenDrawsTest, TheOpaqueRowsOfAPictureAreItsLongestRunOfWhollyOpaqueRows) {
  int top = -1, bottom = -1;
  EXPECT_TRUE(Card()->OpaqueRows(top, bottom));
  EXPECT_EQ(std::pair(top, bottom), std::pair(0, 400));
  // Rows 100..109 see-through: the longer run below them counts.
  EXPECT_TRUE(Card(100, 110)->OpaqueRows(top, bottom));
  EXPECT_EQ(std::pair(top, bottom), std::pair(110, 400));
  // Every row see-through, or the pixels not in yet: none.
  EXPECT_FALSE(Card(0, 400, 254)->OpaqueRows(top, bottom));
  Sprite later("later", Vec2{10, 10}, "/nonexistent/later.svg");
  EXPECT_FALSE(later.OpaqueRows(top, bottom));
}

TEST_F(HiddenDrawsTest, WhatIsLeftOutIsFoundAgainEveryFrame) {
  // A blue card under a red one: the red one shows, to its corners.
  auto blue = std::make_shared<Sprite>("blue", [] {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    return s;
  }());
  Cover(Card(), 1);
  SpriteRenderer* below = Cover(blue, 0);
  Draw();
  EXPECT_EQ(Pixel(540, 960), (std::array<int, 4>{200, 40, 40, 255}));
  EXPECT_EQ(Pixel(341, 761), (std::array<int, 4>{200, 40, 40, 255}));
  // Moved half out from under the red card, the blue one shows again.
  below->gameObject()->localPosition({3, 0, 0});
  Draw();
  EXPECT_EQ(Pixel(900, 960), (std::array<int, 4>{0, 0, 255, 255}));
  EXPECT_EQ(Pixel(540, 960), (std::array<int, 4>{200, 40, 40, 255}));
}

}  // namespace
}  // namespace engine
