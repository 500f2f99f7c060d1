// The canvas leaves out what an opaque picture drawn later covers wholly, and draws a plain
// rectangle under one only around it; the screen looks exactly as when everything is drawn. An
// opaque interface picture hides the world below it and earlier canvases too, and what it hides
// is not even decoded until it shows. A plain rectangle is filled, with the pixels a copy of the
// white picture would give.

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_draw.h"
#include "ui_test_support.h"

namespace engine::testing {
namespace {

// A graphic that says where it draws (output pixels) and counts its draws.
class Probe : public Graphic {
 public:
  Rect at;
  int draws = 0;
  void Render(RenderContext&, const Affine2&, const Rect&) override { ++draws; }
  bool OutputBounds(const RenderContext&, const Affine2&, const Rect&, Rect& out) const override {
    out = at;
    return true;
  }
};

// A world renderer that says where it draws (output pixels) and counts its draws.
class WorldProbe : public Renderer {
 public:
  Rect at;
  int draws = 0;
  void Draw(RenderContext&) override { ++draws; }
  bool OutputBounds(const RenderContext&, Rect& out) const override {
    out = at;
    return true;
  }
};

// A 400x400 picture, opaque but for rows [clearFrom, clearTo) of alpha `clearAlpha` and a
// see-through margin of `margin` columns at each side.
std::shared_ptr<Sprite> Card(int clearFrom = 0, int clearTo = 0, Uint8 clearAlpha = 0,
                             int margin = 0) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 400, 400, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 400; ++y) {
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < 400; ++x) {
      row[x * 4] = Uint8(40 + x / 4), row[x * 4 + 1] = 180, row[x * 4 + 2] = Uint8(y / 2);
      row[x * 4 + 3] = y >= clearFrom && y < clearTo ? clearAlpha : 255;
      if (x < margin || x >= 400 - margin) row[x * 4 + 3] = 0;
    }
  }
  return std::make_shared<Sprite>("card", s);
}

class CanvasCoverTest : public UiTest {
 protected:
  // A 400x400 card in the middle of the screen: output pixels 340..740 across, 760..1160 down.
  Image* Panel(std::shared_ptr<Sprite> card) {
    auto* img = Ui("panel", nullptr, {400, 400})->AddComponent<Image>();
    img->sprite = std::move(card);
    return img;
  }
  Probe* Under(Rect at) {
    auto* p = Ui("under", nullptr, {10, 10})->AddComponent<Probe>();
    p->at = at;
    // Drawn before the panel: first among the canvas's children.
    p->gameObject()->SetSiblingIndex(0);
    return p;
  }
};

TEST_F(CanvasCoverTest, OnlyWhatAnOpaquePictureDrawnLaterCoversWhollyIsLeftOut) {
  struct Case {
    const char* what;
    Rect under;
    int clearFrom, clearTo;
    Uint8 clearAlpha;
    int margin;
    float panelAlpha;
    float turn;
    bool flip;
    bool clipped;  // the panel inside a mask that shows only the screen's left half
    int draws;
  };
  const Case cases[] = {
      // what, under: rows [from, to) of alpha, side margins, panel alpha, turn, mirrored,
      // clipped, draws
      {"inside an opaque picture", {400, 800, 200, 200}, 0, 0, 0, 0, 1, 0, false, false, 0},
      {"to its very edges", {340, 760, 400, 400}, 0, 0, 0, 0, 1, 0, false, false, 0},
      {"a pixel past its edge", {339, 800, 200, 200}, 0, 0, 0, 0, 1, 0, false, false, 1},
      {"under its opaque rows", {400, 960, 200, 150}, 0, 150, 0, 0, 1, 0, false, false, 0},
      {"under its see-through rows", {400, 800, 200, 100}, 0, 150, 0, 0, 1, 0, false, false, 1},
      {"under a row one step short of opaque", {400, 800, 200, 200}, 199, 200, 254, 0, 1, 0, false,
       false, 1},
      {"under the picture faded", {400, 800, 200, 200}, 0, 0, 0, 0, 0.9f, 0, false, false, 1},
      {"under the picture turned", {500, 900, 80, 80}, 0, 0, 0, 0, 1, 30, false, false, 1},
      {"under the picture mirrored", {400, 800, 200, 200}, 0, 0, 0, 0, 1, 0, true, false, 1},
      {"under its shown half", {350, 800, 180, 200}, 0, 0, 0, 0, 1, 0, false, true, 0},
      {"under its clipped half", {550, 800, 180, 200}, 0, 0, 0, 0, 1, 0, false, true, 1},
      {"inside its see-through side margins", {360, 800, 360, 200}, 0, 0, 0, 3, 1, 0, false,
       false, 0},
      {"under a see-through side margin", {341, 800, 360, 200}, 0, 0, 0, 3, 1, 0, false, false,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Image* panel = Panel(Card(c.clearFrom, c.clearTo, c.clearAlpha, c.margin));
    panel->color = Color{1, 1, 1, c.panelAlpha};
    panel->gameObject()->localRotation(c.turn);
    if (c.flip) panel->gameObject()->localScale({1, -1, 1});
    GameObject* mask = nullptr;
    if (c.clipped) {
      mask = Ui("mask", nullptr, {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
      mask->AddComponent<RectMask2D>();
      panel->gameObject()->SetParent(mask, false);
      panel->gameObject()->localPosition({270, 0, 0});
    }
    Probe* under = Under(c.under);
    Draw();
    Draw();
    EXPECT_EQ(under->draws, 2 * c.draws);
    panel->gameObject()->SetActive(false);
    under->gameObject()->SetActive(false);
    if (mask) mask->SetActive(false);
  }
}

TEST_F(CanvasCoverTest, AnOpaqueInterfacePictureHidesTheWorldAndEarlierCanvasesBelowIt) {
  // A second canvas, drawn after the first: the first's panel lies under the second's.
  GameObject* topObject = GameObject::Create("TopCanvas");
  auto* top = topObject->AddComponent<Canvas>();
  top->sortingOrder = 1;
  struct Case {
    const char* what;
    Rect under;
    bool onTop;  // the panel on the later canvas (else on the first)
    int worldDraws, firstCanvasDraws;
  };
  const Case cases[] = {
      // what, where the probes draw, panel on the later canvas, draws of each
      {"inside the panel", {400, 800, 200, 200}, false, 0, 0},
      {"a pixel past its edge", {339, 800, 200, 200}, false, 1, 1},
      {"inside the later canvas's panel", {400, 800, 200, 200}, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Image* panel = Panel(Card());
    if (c.onTop) panel->gameObject()->SetParent(topObject, false);
    auto* world = GameObject::Create("world")->AddComponent<WorldProbe>();
    world->at = c.under;
    Probe* first = Under(c.under);
    // Above the panel on the later canvas, so never hidden.
    auto* above = Ui("above", topObject, {10, 10})->AddComponent<Probe>();
    above->at = c.under;
    Draw();
    EXPECT_EQ(world->draws, c.worldDraws);
    EXPECT_EQ(first->draws, c.firstCanvasDraws);
    EXPECT_EQ(above->draws, 1);
    for (GameObject* o : {panel->gameObject(), world->gameObject(), first->gameObject(),
                          above->gameObject()})
      o->SetActive(false);
  }
}

// An SVG file of one colour, `w` by `h` pixels.
std::string Svg(const std::string& name, int w, int h, const char* fill) {
  const auto p = std::filesystem::path(::testing::TempDir()) / name;
  std::ofstream(p) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\""
                   << h << "\"><rect width=\"" << w << "\" height=\"" << h << "\" fill=\"" << fill
                   << "\"/></svg>";
  return p.string();
}

TEST_F(CanvasCoverTest, WhatANewScreenFillingPictureHidesIsDecodedOnlyWhenItShows) {
  // The sea: an opaque picture filling the screen, new to the frame like everything under it.
  GameObject* camera = GameObject::Create("camera");
  camera->localPosition({0, 0, -10});
  camera->AddComponent<Camera>()->orthographicSize = 9.6f;
  auto worldPic = Sprite::FromFile("world", Svg("cover_world.svg", 100, 100, "#ff0000"));
  auto underPic = Sprite::FromFile("under", Svg("cover_under.svg", 100, 100, "#00ff00"));
  auto seaPic = Sprite::FromFile("sea", Svg("cover_sea.svg", 54, 96, "#0000ff"));
  auto abovePic = Sprite::FromFile("above", Svg("cover_above.svg", 100, 100, "#ffff00"));
  GameObject* worldObject = GameObject::Create("worldPicture");
  worldObject->localPosition({-2, 0, 0});
  worldObject->AddComponent<SpriteRenderer>()->sprite = worldPic;
  GameObject* under = Ui("under", nullptr, {100, 100}, {200, 0});
  under->AddComponent<Image>()->sprite = underPic;
  GameObject* sea = Ui("sea", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  sea->AddComponent<Image>()->sprite = seaPic;
  GameObject* above = Ui("above", nullptr, {100, 100}, {0, 400});
  above->AddComponent<Image>()->sprite = abovePic;

  Draw();
  EXPECT_EQ(Pixel({540, 1360}), (std::array<int, 3>{255, 255, 0}));
  EXPECT_EQ(Pixel({340, 960}), (std::array<int, 3>{0, 0, 255}));
  EXPECT_TRUE(seaPic->decoded());
  EXPECT_TRUE(abovePic->decoded());
  EXPECT_FALSE(worldPic->decoded());
  EXPECT_FALSE(underPic->decoded());

  // The sea goes: the very next frame shows what it hid, decoded in that frame.
  sea->SetActive(false);
  Draw();
  EXPECT_EQ(Pixel({340, 960}), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(Pixel({740, 960}), (std::array<int, 3>{0, 255, 0}));
  EXPECT_EQ(Pixel({540, 1360}), (std::array<int, 3>{255, 255, 0}));
}

// Reads the whole surface back.
std::vector<Uint8> Pixels(SDL_Surface* s) {
  std::vector<Uint8> out;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    out.insert(out.end(), row, row + s->w * 4);
  }
  return out;
}

TEST_F(CanvasCoverTest, ADimUnderAPanelLooksAsWhenDrawnWhole) {
  // A card with see-through rows at its top and a half-clear row inside, over a dimmed
  // backdrop, at whole and at uneven output scales.
  for (float scale : {1.0f, 0.5f, 0.37f}) {
    SCOPED_TRACE(scale);
    GameObject* backdrop = Ui("backdrop", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    AddImage(backdrop, Color{0.2f, 0.5f, 0.9f, 1});
    GameObject* dim = Ui("dim", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Image* dimImage = AddImage(dim, Color{0, 0, 0, 0.66f});
    Image* panel = Panel(Card(0, 30, 0, 5));
    panel->gameObject()->localPosition({13.3f, -7.6f, 0});
    Image* inner = Panel(Card(200, 201, 128));
    inner->gameObject()->localPosition({-60, 300, 0});
    Draw(scale);
    const std::vector<Uint8> cut = Pixels(surface());
    // The same drawn whole: a dim one step short of a plain rectangle (a material) is never cut.
    dimImage->material = std::make_shared<Material>("plain");
    Draw(scale);
    const std::vector<Uint8> whole = Pixels(surface());
    ASSERT_EQ(cut.size(), whole.size());
    size_t differ = 0;
    for (size_t i = 0; i < cut.size(); ++i) differ += cut[i] != whole[i];
    EXPECT_EQ(differ, 0u);
    for (GameObject* o : {backdrop, dim, panel->gameObject(), inner->gameObject()})
      o->SetActive(false);
  }
}

TEST_F(CanvasCoverTest, APlainRectangleIsDrawnOnlyAroundTheCoverOverIt) {
  // The rectangle drawn straight through the image with covers given, over a cleared screen:
  // the covered part keeps the clear colour, the rest is tinted once (never twice where bands
  // meet).
  GameObject* dim = Ui("dim", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Image* image = AddImage(dim, Color{1, 0, 0, 0.5f});
  struct Case {
    const char* what;
    Rect cover;
  };
  const Case cases[] = {
      {"inside", {100, 200, 300, 400}},
      {"over an edge", {-50, 1000, 300, 2000}},
      {"over everything", {-1, -1, 1082, 1922}},
      {"beside it", {2000, 0, 100, 100}},
  };
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  // Draws the rectangle over a blue screen, with `cover` (if any) over it.
  auto drawn = [&](const Rect* cover) {
    SDL_SetRenderDrawColor(r, 0, 0, 255, 255);
    SDL_RenderClear(r);
    RenderContext ctx;
    ctx.sdl = r;
    ctx.logicalSize = e.screenSize();
    ctx.occluders = cover;
    ctx.occluderCount = cover ? 1 : 0;
    image->Render(ctx, Affine2::World(*dim), {-540, -960, 1080, 1920});
    SDL_RenderPresent(r);
    return Pixels(s);
  };
  const std::vector<Uint8> whole = drawn(nullptr);
  ASSERT_NE(whole[0], 0) << "the rectangle is drawn";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Uint8> cut = drawn(&c.cover);
    int wrong = 0;
    for (int y = 0; y < 1920; ++y)
      for (int x = 0; x < 1080; ++x) {
        const bool covered = x >= c.cover.x && x < c.cover.x + c.cover.w && y >= c.cover.y &&
                             y < c.cover.y + c.cover.h;
        const size_t i = (size_t(y) * 1080 + x) * 4;
        const bool blue = cut[i] == 0 && cut[i + 1] == 0 && cut[i + 2] == 255;
        const bool same = cut[i] == whole[i] && cut[i + 1] == whole[i + 1] &&
                          cut[i + 2] == whole[i + 2];
        if (covered ? !blue : !same) ++wrong;
      }
    EXPECT_EQ(wrong, 0);
  }
  Sprite::ForgetRenderer(r);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
}

TEST_F(CanvasCoverTest, APlainRectangleIsFilledWithThePixelsOfATintedCopy) {
  // Over a picture of every shade, on the software renderer: a fill against a copy of the white
  // picture, tinted, for rectangles on and off whole pixels, over the screen's edges and a pixel
  // across, and tints from faint to opaque.
  const Rect rects[] = {{100, 200, 300, 400},   {10.5f, 20.25f, 99.75f, 50.5f},
                        {-30.7f, -12.2f, 200, 90}, {1000.4f, 1850, 200.9f, 300},
                        {500, 600, 1, 1},        {0, 0, 1080, 1920}};
  const Color tints[] = {{0, 0, 0, 0.66f}, {1, 0, 0, 0.5f}, {0.2f, 0.7f, 0.4f, 0.02f},
                         {1, 1, 1, 1},     {0.3f, 0.3f, 0.9f, 1}};
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  ASSERT_NE(r, nullptr) << SDL_GetError();
  std::shared_ptr<Sprite> backdrop = Card(100, 140, 90);
  SDL_Texture* white = Graphic::WhiteSprite()->TextureFor(r);
  SDL_Texture* under = backdrop->TextureFor(r);
  ASSERT_TRUE(white && under);
  RenderContext ctx;
  ctx.sdl = r;
  ctx.logicalSize = e.screenSize();
  auto drawn = [&](const Rect& at, Color tint, bool fill) {
    SDL_SetRenderDrawColor(r, 30, 60, 90, 200);
    SDL_RenderClear(r);
    const SDL_FRect screen{0, 0, 1080, 1920};
    SDL_RenderCopyF(r, under, nullptr, &screen);
    if (fill) {
      FillOutputRect(ctx, at, tint);
    } else {
      auto channel = [](float v) { return Uint8(v * 255 + 0.5f); };
      SDL_SetTextureColorMod(white, channel(tint.r), channel(tint.g), channel(tint.b));
      SDL_SetTextureAlphaMod(white, channel(tint.a));
      const SDL_FRect d{at.x, at.y, at.w, at.h};
      SDL_RenderCopyF(r, white, nullptr, &d);
    }
    SDL_RenderPresent(r);
    return Pixels(s);
  };
  for (const Rect& at : rects)
    for (const Color& tint : tints) {
      SCOPED_TRACE(::testing::Message() << at.x << "," << at.y << " " << at.w << "x" << at.h
                                        << " alpha " << tint.a);
      const std::vector<Uint8> copied = drawn(at, tint, false), filled = drawn(at, tint, true);
      size_t differ = 0;
      for (size_t i = 0; i < copied.size(); ++i) differ += copied[i] != filled[i];
      EXPECT_EQ(differ, 0u);
    }
  Sprite::ForgetRenderer(r);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
}

}  // namespace
}  // namespace engine::testing
