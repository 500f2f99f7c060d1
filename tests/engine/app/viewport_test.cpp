// The portrait screen in outputs of any shape: the logical screen stays 1080 wide and between
// 9:16 and 9:21, a wider output shows it centred with bands at the sides, a taller one with bands
// above and below, and output points map back onto the logical screen through the same fit.

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/app/backend.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

TEST(ViewportTest, APortraitScreenFitsEveryOutputShape) {
  struct Case {
    Vec2i output;
    float logicalHeight;
    float scale;
    Vec2i offset;
  };
  const Case cases[] = {
      {{540, 960}, 1920, 0.5f, {0, 0}},        // 9:16
      {{1080, 2340}, 2340, 1, {0, 0}},         // a tall phone keeps the full width
      {{960, 540}, 1920, 540.0f / 1920, {328, 0}},  // landscape: side bands
      {{320, 480}, 1920, 0.25f, {25, 0}},      // 2:3
      {{1080, 3000}, 2520, 1, {0, 240}},       // taller than 9:21: bands above and below
      {{0, 0}, 1920, 1, {0, 0}},               // no output yet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.output.x << "x" << c.output.y);
    const Viewport v = FitPortrait(c.output.x, c.output.y);
    EXPECT_EQ(v.logical.x, 1080);
    EXPECT_EQ(v.logical.y, c.logicalHeight);
    EXPECT_FLOAT_EQ(v.scale, c.scale);
    EXPECT_EQ(v.offset.x, c.offset.x);
    EXPECT_EQ(v.offset.y, c.offset.y);
    EXPECT_EQ(LogicalHeightFor(c.output.x, c.output.y), c.logicalHeight);
  }
}

TEST(ViewportTest, OutputPointsMapOntoTheLogicalScreenThroughTheBands) {
  const Viewport wide = FitPortrait(960, 540);
  // The screen's corners and centre, output pixels with y down.
  const Vec2 topLeft = wide.ToLogical({328, 0});
  EXPECT_NEAR(topLeft.x, 0, 0.01f);
  EXPECT_NEAR(topLeft.y, 1920, 0.01f);
  const Vec2 centre = wide.ToLogical({480, 270});
  EXPECT_NEAR(centre.x, 540, 2);
  EXPECT_NEAR(centre.y, 960, 0.01f);
  // A point on the left band lies left of the screen.
  EXPECT_LT(wide.ToLogical({100, 270}).x, 0);

  const Viewport tall = FitPortrait(1080, 3000);
  EXPECT_NEAR(tall.ToLogical({540, 240}).y, 2520, 0.01f);
  EXPECT_NEAR(tall.ToLogical({540, 2760}).y, 0, 0.01f);
}

TEST(ViewportTest, TheBandsShowTheBandColourAndTheScreenItsOwnPicture) {
  Engine e;
  GameObject* cam = GameObject::Create("camera");
  cam->localPosition({0, 0, -10});
  auto* camera = cam->AddComponent<Camera>();
  camera->backgroundColor = Color::Hex(0x2040a0);
  camera->bandColor = Color::Hex(0x302010);
  const Viewport v = FitPortrait(960, 540);
  e.screenSize(v.logical);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 540, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  DrawFrame(renderer, v);
  SDL_RenderPresent(renderer);
  auto at = [&](int x, int y) {
    const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    return (unsigned(p[0]) << 16) | (unsigned(p[1]) << 8) | p[2];
  };
  for (int x : {0, 327, 480 + 152 + 1, 959}) EXPECT_EQ(at(x, 270), 0x302010u) << x;
  for (int x : {329, 480, 630}) EXPECT_EQ(at(x, 270), 0x2040a0u) << x;
  Sprite::ForgetRenderer(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// A tap on a band is outside the game's screen: it neither presses nor digs. A press that starts
// on the screen still ends when it is released over a band.
TEST(ViewportTest, APressThatStartsOnABandNeverReachesTheGame) {
  struct Case {
    const char* what;
    Vec2i output;
    Vec2 down, up;  // output pixels
    bool reaches;
  };
  const Case cases[] = {
      {"right band of a landscape window", {960, 540}, {900, 270}, {900, 270}, false},
      {"left band of a landscape window", {960, 540}, {20, 270}, {20, 270}, false},
      {"band above a very tall window", {1080, 3000}, {540, 100}, {540, 100}, false},
      {"left band dragged onto the screen", {960, 540}, {20, 270}, {480, 270}, false},
      {"the screen's right edge", {960, 540}, {631, 270}, {631, 270}, true},
      {"the screen's centre", {960, 540}, {480, 270}, {480, 270}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Viewport v = FitPortrait(c.output.x, c.output.y);
    PointerGate gate;
    Input input;
    input.BeginFrame();
    gate.Down(input, v, v.ToLogical(c.down));
    gate.Move(input, v.ToLogical(c.up));
    EXPECT_EQ(input.pointerWentDown(), c.reaches);
    EXPECT_EQ(input.pointerIsDown(), c.reaches);
    input.BeginFrame();
    gate.Up(input, v.ToLogical(c.up));
    EXPECT_EQ(input.pointerWentUp(), c.reaches);
    // The next press on the screen is the game's again.
    input.BeginFrame();
    gate.Down(input, v, v.ToLogical({480, 270}));
    gate.Up(input, v.ToLogical({480, 270}));
    EXPECT_TRUE(input.pointerWentDown());
  }
}

TEST(ViewportTest, ADragFromTheScreenOntoABandStillEnds) {
  const Viewport v = FitPortrait(960, 540);
  PointerGate gate;
  Input input;
  input.BeginFrame();
  gate.Down(input, v, v.ToLogical({480, 270}));
  gate.Move(input, v.ToLogical({900, 270}));
  input.BeginFrame();
  gate.Up(input, v.ToLogical({900, 270}));
  EXPECT_TRUE(input.pointerWentUp());
  EXPECT_FALSE(input.pointerIsDown());
}

}  // namespace
}  // namespace engine
