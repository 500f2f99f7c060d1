#pragma once
// Shared set-up for the interface tests: an engine with a canvas on a logical screen, pointer
// gestures through the real dispatch, and a software renderer to read drawn pixels back.

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::testing {

class UiTest : public ::testing::Test {
 protected:
  explicit UiTest(Vec2 screen = {1080, 1920}) {
    e.screenSize(screen);
    canvasObject = GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
  }
  ~UiTest() override {
    // Sprites let go of their textures before the renderer goes.
    if (renderer_) {
      Sprite::ForgetRenderer(renderer_);
      SDL_DestroyRenderer(renderer_);
    }
    if (surface_) SDL_FreeSurface(surface_);
  }

  // An interface object with a rect transform laid out as given.
  GameObject* Ui(const std::string& name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax,
                 Vec2 pivot, Vec2 size, Vec2 pos) {
    GameObject* o = GameObject::Create(name, parent ? parent : canvasObject);
    o->AddComponent<RectTransform>()->Set(anchorMin, anchorMax, pivot, size, pos);
    return o;
  }
  // A centred interface object of `size` at `pos` from its parent's centre.
  GameObject* Ui(const std::string& name, GameObject* parent, Vec2 size, Vec2 pos = {0, 0}) {
    return Ui(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, pos);
  }
  Image* AddImage(GameObject* o, Color c) {
    auto* img = o->AddComponent<Image>();
    img->sprite = Graphic::WhiteSprite();
    img->color = c;
    return img;
  }

  // Pointer gestures, one frame each, through the dispatch.
  void Down(Vec2 p) {
    input.BeginFrame();
    input.PointerDown(p);
    events.Process(input);
  }
  void Move(Vec2 p) {
    input.BeginFrame();
    input.PointerMove(p);
    events.Process(input);
  }
  void Up(Vec2 p) {
    input.BeginFrame();
    input.PointerUp(p);
    events.Process(input);
  }
  void Tap(Vec2 p) {
    Down(p);
    Up(p);
  }

  // Draws the frame with the software renderer at `scale` output pixels per logical pixel.
  void Draw(float scale = 1) {
    const Vec2 logical = e.screenSize();
    const int w = int(logical.x * scale), h = int(logical.y * scale);
    if (!surface_ || surface_->w != w || surface_->h != h) {
      if (renderer_) {
        Sprite::ForgetRenderer(renderer_);
        SDL_DestroyRenderer(renderer_);
      }
      if (surface_) SDL_FreeSurface(surface_);
      surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
      renderer_ = SDL_CreateSoftwareRenderer(surface_);
      ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    }
    RenderContext ctx;
    ctx.sdl = renderer_;
    ctx.scale = scale;
    ctx.logicalSize = logical;
    ctx.camera = Camera::main();
    RenderFrame(ctx);
    SDL_RenderPresent(renderer_);
    scale_ = scale;
  }
  // The drawn colour at a logical screen point (origin bottom left).
  std::array<int, 3> Pixel(Vec2 p) const {
    const int x = int(p.x * scale_), y = int((e.screenSize().y - p.y) * scale_);
    const auto* px = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {px[0], px[1], px[2]};
  }
  SDL_Surface* surface() const { return surface_; }

  Engine e;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
  Input input;
  EventSystem events;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  float scale_ = 1;
};

// Counts the pointer hooks its object receives.
struct PointerProbe : Behaviour {
  int downs = 0, ups = 0, clicks = 0, begins = 0, drags = 0, ends = 0;
  Vec2 beginAt, endAt;
  void Reset() { downs = ups = clicks = begins = drags = ends = 0; }
  void OnPointerDown(const PointerEvent&) override { ++downs; }
  void OnPointerUp(const PointerEvent&) override { ++ups; }
  void OnPointerClick(const PointerEvent&) override { ++clicks; }
  void OnBeginDrag(const PointerEvent& e) override {
    ++begins;
    beginAt = e.position;
  }
  void OnDrag(const PointerEvent&) override { ++drags; }
  void OnEndDrag(const PointerEvent& e) override {
    ++ends;
    endAt = e.position;
  }
};

inline std::array<int, 3> Rgb(unsigned hex) {
  return {int((hex >> 16) & 0xff), int((hex >> 8) & 0xff), int(hex & 0xff)};
}

}  // namespace engine::testing
