// The frame's draw pass with pictures read from files: what a frame meets undecoded is decoded
// before the frame is shown, so no new screen ever shows a frame with a picture missing.

#include "engine/render/renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

std::string Svg(const std::string& name, const char* fill) {
  const auto p = std::filesystem::path(::testing::TempDir()) / name;
  std::ofstream(p) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                   << "<rect width=\"100\" height=\"100\" fill=\"" << fill << "\"/></svg>";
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

}  // namespace
}  // namespace engine
