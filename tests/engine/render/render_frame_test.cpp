// The frame's draw pass with pictures read from files: what a frame meets undecoded is decoded
// before the frame is shown, so no new screen ever shows a frame with a picture missing; what a
// new opaque picture hides is not decoded until it shows.

#include "engine/render/renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

// An SVG file of one colour, `size` pixels square, at `opacity`.
std::string Svg(const std::string& name, const char* fill, int size = 100, float opacity = 1) {
  const auto p = std::filesystem::path(::testing::TempDir()) / name;
  std::ofstream(p) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << size
                   << "\" height=\"" << size << "\"><rect width=\"" << size << "\" height=\""
                   << size << "\" fill=\"" << fill << "\" fill-opacity=\"" << opacity
                   << "\"/></svg>";
  return p.string();
}

class RenderFrameTest : public ::testing::Test {
 protected:
  RenderFrameTest() {
    GameObject* cam = GameObject::Create("camera");
    cam->localPosition({0, 0, -10});
    camera_ = cam->AddComponent<Camera>();
    camera_->orthographicSize = 9.6f;
    camera_->backgroundColor = Color::Hex(0x000000);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
  }
  ~RenderFrameTest() override {
    Sprite::ForgetRenderer(renderer_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  SpriteRenderer* Picture(std::shared_ptr<Sprite> sprite, Vec3 at) {
    GameObject* o = GameObject::Create("picture");
    o->localPosition(at);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    return r;
  }
  void Draw() {
    RenderContext ctx;
    ctx.sdl = renderer_;
    ctx.camera = camera_;
    RenderFrame(ctx);
  }
  // The drawn colour at world point `w` (100 pixels per unit, the origin in the middle).
  std::array<int, 3> At(Vec2 w) const {
    const int x = int(540 + w.x * 100), y = int(960 - w.y * 100);
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }

  Engine e;
  Camera* camera_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(RenderFrameTest, PicturesNewToAFrameAreDecodedAndDrawnInThatFrame) {
  auto red = Sprite::FromFile("red", Svg("red.svg", "#ff0000"));
  auto blue = Sprite::FromFile("blue", Svg("blue.svg", "#0000ff"));
  auto unused = Sprite::FromFile("unused", Svg("unused.svg", "#00ff00"));
  Picture(red, {-2, 0, 0});
  SpriteRenderer* b = Picture(blue, {2, 0, 0});
  b->enabled(false);
  Draw();
  EXPECT_EQ(At({-2, 0}), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(At({2, 0}), (std::array<int, 3>{0, 0, 0}));
  // Only what the frame draws is decoded.
  EXPECT_TRUE(red->decoded());
  EXPECT_FALSE(blue->decoded());
  EXPECT_FALSE(unused->decoded());

  b->enabled(true);
  Draw();
  EXPECT_EQ(At({-2, 0}), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(At({2, 0}), (std::array<int, 3>{0, 0, 255}));
  EXPECT_FALSE(unused->decoded());
}

TEST_F(RenderFrameTest, APictureThatFailsToDecodeDrawsNothingAndTheRestStillDraws) {
  const auto bad = std::filesystem::path(::testing::TempDir()) / "bad.svg";
  std::ofstream(bad) << "<svg width=\"100\" height=\"100\"><rect width=";
  Picture(Sprite::FromFile("bad", bad.string()), {-2, 0, 0});
  Picture(Sprite::FromFile("red", Svg("red2.svg", "#ff0000")), {2, 0, 0});
  Draw();
  EXPECT_EQ(At({-2, 0}), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(At({2, 0}), (std::array<int, 3>{255, 0, 0}));
}

TEST_F(RenderFrameTest, WhatANewOpaquePictureHidesIsDecodedOnlyWhenItShows) {
  // Three cards, 600 pixels square in the middle, over small pictures new to the frame as well.
  struct Case {
    const char* what;
    float opacity;       // of the card's pixels
    float tint;          // the card's draw opacity
    bool underDecoded;   // in the first frame, and so showing through it
  };
  const Case cases[] = {
      {"an opaque card", 1, 1, false},
      {"a see-through card", 0.5f, 1, true},
      {"an opaque card drawn faded", 1, 0.5f, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string k = std::to_string(n++);
    auto under = Sprite::FromFile("under", Svg("under" + k + ".svg", "#ff0000"));
    auto beside = Sprite::FromFile("beside", Svg("beside" + k + ".svg", "#00ff00"));
    auto card = Sprite::FromFile("card", Svg("card" + k + ".svg", "#0000ff", 600, c.opacity));
    auto onTop = Sprite::FromFile("onTop", Svg("onTop" + k + ".svg", "#ffffff"));
    SpriteRenderer* u = Picture(under, {0, 0, 0});
    SpriteRenderer* b = Picture(beside, {0, 5, 0});
    SpriteRenderer* cover = Picture(card, {0, 0, 0});
    cover->sortingOrder = 1;
    cover->color = Color{1, 1, 1, c.tint};
    SpriteRenderer* t = Picture(onTop, {2, 2, 0});
    t->sortingOrder = 2;
    Draw();
    EXPECT_TRUE(card->decoded());
    EXPECT_TRUE(beside->decoded());
    EXPECT_TRUE(onTop->decoded());
    EXPECT_EQ(under->decoded(), c.underDecoded);
    // Blue, or blue half over red.
    const std::array<int, 3> middle = At({0, 0});
    if (c.underDecoded) {
      EXPECT_NEAR(middle[0], 128, 2);
      EXPECT_NEAR(middle[2], 128, 2);
    } else {
      EXPECT_EQ(middle, (std::array<int, 3>{0, 0, 255}));
    }
    EXPECT_EQ(At({0, 5}), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(At({2, 2}), (std::array<int, 3>{255, 255, 255}));

    // The card goes: the next frame shows what it hid.
    cover->gameObject()->SetActive(false);
    Draw();
    EXPECT_EQ(At({0, 0}), (std::array<int, 3>{255, 0, 0}));
    for (SpriteRenderer* r : {u, b, t}) r->gameObject()->SetActive(false);
  }
}

// A window's first frame is walked before the window opens: what that frame will decode is
// queued on the pool and the walk returns without waiting; what the card hides is not queued.
TEST_F(RenderFrameTest, AFrameWalkedAheadQueuesWhatItWillDrawWithoutWaiting) {
  auto under = Sprite::FromFile("under", Svg("ahead_under.svg", "#ff0000"));
  auto beside = Sprite::FromFile("beside", Svg("ahead_beside.svg", "#00ff00"));
  auto card = Sprite::FromFile("card", Svg("ahead_card.svg", "#0000ff", 600));
  Picture(under, {0, 0, 0});
  Picture(beside, {0, 5, 0});
  Picture(card, {0, 0, 0})->sortingOrder = 1;
  RenderContext ahead;
  ahead.sdl = renderer_;
  ahead.camera = camera_;
  StartPictureDecodes(ahead);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!(card->ready() && beside->ready()) && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(card->ready());
  EXPECT_TRUE(beside->ready());
  EXPECT_FALSE(under->ready());
  Draw();
  EXPECT_EQ(At({0, 0}), (std::array<int, 3>{0, 0, 255}));
  EXPECT_EQ(At({0, 5}), (std::array<int, 3>{0, 255, 0}));
  EXPECT_FALSE(under->decoded());
}

// What the card hides is not waited for, but it is queued once the frame is drawn, so the frame
// the card goes in finds it in and does not wait for a whole screen's pictures at once.
TEST_F(RenderFrameTest, WhatANewOpaquePictureHidIsDecodedOnThePoolAfterTheFrame) {
  auto under = Sprite::FromFile("under", Svg("after_under.svg", "#ff0000"));
  auto card = Sprite::FromFile("card", Svg("after_card.svg", "#0000ff", 600));
  Picture(under, {0, 0, 0});
  SpriteRenderer* cover = Picture(card, {0, 0, 0});
  cover->sortingOrder = 1;
  Draw();
  EXPECT_FALSE(under->decoded());
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!under->ready() && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(under->ready());
  EXPECT_FALSE(under->decoded());
  cover->enabled(false);
  Draw();
  EXPECT_EQ(At({0, 0}), (std::array<int, 3>{255, 0, 0}));
}

TEST_F(RenderFrameTest, ACoverHiddenUnderALargerOneIsNotDecodedEither) {
  // A full-screen sea over a 600-pixel card over a small picture: only the sea is decoded. With
  // nothing queued after a frame (as headless), so only what a frame waits for is decoded.
  Sprite::prefetching(false);
  struct Restore {
    ~Restore() { Sprite::prefetching(true); }
  } restore;
  auto small = Sprite::FromFile("small", Svg("nested_small.svg", "#ff0000"));
  auto card = Sprite::FromFile("card", Svg("nested_card.svg", "#00ff00", 600));
  auto sea = Sprite::FromFile("sea", Svg("nested_sea.svg", "#0000ff", 2000));
  Picture(small, {0, 0, 0});
  Picture(card, {0, 0, 0})->sortingOrder = 1;
  SpriteRenderer* s = Picture(sea, {0, 0, 0});
  s->sortingOrder = 2;
  Draw();
  EXPECT_TRUE(sea->decoded());
  EXPECT_FALSE(card->decoded());
  EXPECT_FALSE(small->decoded());
  EXPECT_EQ(At({0, 0}), (std::array<int, 3>{0, 0, 255}));
  s->enabled(false);
  Draw();
  EXPECT_EQ(At({0, 0}), (std::array<int, 3>{0, 255, 0}));
  EXPECT_FALSE(small->decoded());
}

}  // namespace
}  // namespace engine
