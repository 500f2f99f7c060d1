// Draws a small interface on the software renderer and saves it as PNG, to look at the widgets:
//   engine_ui_demo out.png [width height]

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/app/backend.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

using namespace engine;

namespace {

// A round-cornered panel picture, drawn in code.
std::shared_ptr<Sprite> Rounded(const std::string& name, int w, int h, int radius, Color fill,
                                Color edge, int edgeWidth) {
  // RGBA32 fixes the byte order in memory as red, green, blue, alpha on either endianness, which
  // is what the p[0] to p[3] writes below count on.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  auto* px = static_cast<Uint8*>(s->pixels);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Clamping gives the nearest point of the rectangle that lies `radius` in from the borders.
      // In a corner that is the centre of the corner's circle, while along a straight side only
      // one coordinate differs, so one distance test shapes corners and sides alike.
      const float cx = float(std::clamp(x, radius, w - 1 - radius));
      const float cy = float(std::clamp(y, radius, h - 1 - radius));
      const float d = std::hypot(float(x) - cx, float(y) - cy);
      // Alpha fades over one pixel around the outline, which smooths the corners. For the 200x60
      // picture with radius 24, pixel (0, 0) is 33.9 from (24, 24) and gets 0, while (100, 0) is
      // exactly 24 away and gets 0.5.
      const float inside = std::clamp(float(radius) - d + 0.5f, 0.0f, 1.0f);
      // With radius 24 and edge width 4, row 3 of a straight top side has distance 21 > 20 and is
      // edge; row 4 has 20 and is fill.
      const bool onEdge = d > float(radius - edgeWidth);
      const Color c = onEdge ? edge : fill;
      // The fill darkens from full brightness in the top row to about three quarters at the
      // bottom; the edge keeps its flat colour.
      const float shade = 1 - 0.25f * float(y) / float(h);
      // Rows are stepped by pitch because SDL may pad them beyond w * 4 bytes.
      Uint8* p = px + y * s->pitch + x * 4;
      p[0] = Uint8(c.r * (onEdge ? 1 : shade) * 255);
      p[1] = Uint8(c.g * (onEdge ? 1 : shade) * 255);
      p[2] = Uint8(c.b * (onEdge ? 1 : shade) * 255);
      p[3] = Uint8(c.a * inside * 255);
    }
  }
  return std::make_shared<Sprite>(name, s);
}

GameObject* Ui(const char* name, GameObject* parent, Vec2 aMin, Vec2 aMax, Vec2 pivot, Vec2 size,
               Vec2 pos) {
  GameObject* o = GameObject::Create(name, parent);
  o->AddComponent<RectTransform>()->Set(aMin, aMax, pivot, size, pos);
  return o;
}

// Returns the new text so that a caller can go on to set what the parameters leave out, such as
// the outline.
Text* Label(GameObject* o, const std::string& s, int size, TextAnchor a, Color c) {
  auto* t = o->AddComponent<Text>();
  t->text = s;
  t->fontSize = size;
  t->alignment = a;
  t->color = c;
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: engine_ui_demo out.png [width height]\n");
    return 2;
  }
  // The size counts only when both numbers are given; a lone width is ignored and the picture
  // stays 1080x1920.
  const int w = argc > 3 ? std::atoi(argv[2]) : 1080;
  const int h = argc > 3 ? std::atoi(argv[3]) : 1920;
  Engine e;
  // The layout is always 1080 logical pixels wide. Only the logical height follows the shape of
  // the output, so the sizes and positions below hold for each output size.
  e.screenSize({1080, LogicalHeightFor(w, h)});
  GameObject::Create("Main Camera")->AddComponent<Camera>();

  GameObject* canvasObj = GameObject::Create("Canvas");
  canvasObj->AddComponent<Canvas>();
  const Vec2 mid{0.5f, 0.5f};

  // HUD along the top: gold counter and depth.
  GameObject* hud = Ui("hud", canvasObj, {0, 1}, {1, 1}, {0.5f, 1}, {-40, 150}, {0, -30});
  auto* hudBg = hud->AddComponent<Image>();
  hudBg->sprite = Rounded("hud", 200, 60, 24, Color::Hex(0x3b2a1a, 0.85f), Color::Hex(0x1a120a), 4);
  Label(Ui("gold", hud, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {500, 100}, {40, 0}),
        "<color=#ffd23f><b>$</b></color><b>1,234,567</b>", 64, TextAnchor::MiddleLeft,
        Color::Hex(0xffffff));
  auto* depth = Label(Ui("depth", hud, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {400, 100}, {-40, 0}),
                      "128 M", 60, TextAnchor::MiddleRight, Color::Hex(0xffffff));
  depth->outline = true;
  depth->outlineColor = Color::Hex(0x1a4d8f);
  depth->outlineWidth = 4;

  // An energy bar, half full.
  GameObject* bar = Ui("energy", canvasObj, {0.5f, 1}, {0.5f, 1}, mid, {800, 60}, {0, -260});
  bar->AddComponent<Image>()->sprite =
      Rounded("barBg", 200, 30, 14, Color::Hex(0x222222), Color::Hex(0x000000), 3);
  // Stretched over the bar and 12 smaller both ways, which leaves a 6 pixel rim: 788x48 inside
  // 800x60.
  GameObject* fill = Ui("fill", bar, {0, 0}, {1, 1}, mid, {-12, -12}, {0, 0});
  auto* fillImg = fill->AddComponent<Image>();
  fillImg->sprite = Rounded("barFg", 200, 24, 11, Color::Hex(0x48d24a), Color::Hex(0x2a8f2c), 3);
  fillImg->fillMethod = Image::FillMethod::Horizontal;
  // The label below spells out 62% as fixed text, so the two have to be changed together.
  fillImg->fillAmount = 0.62f;
  Label(Ui("pct", bar, {0, 0}, {1, 1}, mid, {0, 0}, {0, 0}), "62%", 40, TextAnchor::MiddleCenter,
        Color::Hex(0xffffff))
      ->outline = true;

  // A popup panel with a grid of finds, one darkened by a material, and two buttons.
  GameObject* panel = Ui("panel", canvasObj, mid, mid, mid, {900, 900}, {0, 40});
  panel->AddComponent<Image>()->sprite =
      Rounded("panel", 300, 300, 40, Color::Hex(0xf7e3b5), Color::Hex(0x8a5a2b), 8);
  Label(Ui("title", panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {800, 110}, {0, -30}),
        "<b>NEW <color=#d9480f>FINDS</color></b>", 72, TextAnchor::MiddleCenter,
        Color::Hex(0x5a3412));
  GameObject* grid = Ui("grid", panel, mid, mid, mid, {820, 460}, {0, 20});
  auto* g = grid->AddComponent<GridLayoutGroup>();
  // Four cells fit across the 820 wide grid, as 4 * 180 + 3 * 20 = 780, while a fifth would need
  // 980. Two rows take 380 of the 460 height.
  g->cellSize = {180, 180};
  g->spacing = {20, 20};
  g->childAlignment = TextAnchor::MiddleCenter;
  // One material is shared by the darkened gems, so a change to its colour shows on both.
  auto dark = std::make_shared<Material>("UI/Default");
  dark->color = Color{0.2745098f, 0.2745098f, 0.2745098f, 1};
  const unsigned gems[] = {0xe03131, 0x1c7ed6, 0x37b24d, 0xf59f00, 0xae3ec9, 0x0ca678, 0x868e96};
  // The bound is the length of gems, written out by hand; a colour added there needs a higher
  // bound here.
  for (int i = 0; i < 7; ++i) {
    // The 10x10 is only a starting size, since the layout group gives its children cellSize.
    GameObject* cell = Ui("cell", grid, mid, mid, mid, {10, 10}, {0, 0});
    cell->AddComponent<Image>()->sprite =
        Rounded("cell", 90, 90, 18, Color::Hex(0xfff4d6), Color::Hex(0xc08a4a), 4);
    GameObject* gem = Ui("gem", cell, mid, mid, mid, {120, 120}, {0, 0});
    auto* gi = gem->AddComponent<Image>();
    gi->sprite = Rounded("gem", 60, 60, 30, Color::Hex(gems[i]), Color::Hex(0x222222), 3);
    if (i >= 5) gi->material = dark;  // not yet discovered
  }
  // The two buttons are 360 wide and centred 190 to either side of the panel's middle, so they
  // span -370 to -10 and 10 to 370, with a gap of 20.
  GameObject* ok = Ui("okBtn", panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {360, 130}, {-190, 40});
  ok->AddComponent<Image>()->sprite =
      Rounded("btn", 180, 65, 30, Color::Hex(0x4dabf7), Color::Hex(0x1864ab), 5);
  ok->AddComponent<Button>();
  Label(Ui("label", ok, {0, 0}, {1, 1}, mid, {0, 0}, {0, 0}), "<b>CONTINUE</b>", 46,
        TextAnchor::MiddleCenter, Color::Hex(0xffffff))
      ->outline = true;
  GameObject* off = Ui("offBtn", panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {360, 130}, {190, 40});
  off->AddComponent<Image>()->sprite =
      Rounded("btn2", 180, 65, 30, Color::Hex(0xffa94d), Color::Hex(0xd9480f), 5);
  // Switched off before the frame is drawn, so the picture also shows a button that takes no
  // clicks.
  off->AddComponent<Button>()->interactable(false);
  Label(Ui("label", off, {0, 0}, {1, 1}, mid, {0, 0}, {0, 0}),
        "<b>x2</b> <color=#fff3bf>AD</color>", 46, TextAnchor::MiddleCenter, Color::Hex(0xffffff));

  // A toggle and a rotated badge near the bottom.
  GameObject* sw = Ui("music", canvasObj, {0.5f, 0}, {0.5f, 0}, mid, {220, 100}, {-200, 200});
  sw->AddComponent<Image>()->sprite =
      Rounded("sw", 110, 50, 25, Color::Hex(0x495057), Color::Hex(0x212529), 3);
  // The knob spans 15 to 95 from the middle of a switch whose right end is at 110, which leaves 15
  // beside it and 10 above and below.
  GameObject* knob = Ui("knob", sw, mid, mid, mid, {80, 80}, {55, 0});
  auto* knobImg = knob->AddComponent<Image>();
  knobImg->sprite = Rounded("knob", 40, 40, 20, Color::Hex(0x69db7c), Color::Hex(0x2b8a3e), 3);
  auto* toggle = sw->AddComponent<Toggle>();
  // The toggle shows or hides this image with its value. A new toggle is on, so the knob appears
  // without any set-up.
  toggle->graphic = knobImg;
  GameObject* badge = Ui("badge", canvasObj, {0.5f, 0}, {0.5f, 0}, mid, {240, 90}, {220, 200});
  // The label is a child of the badge and turns with it.
  badge->localRotation(12);
  badge->AddComponent<Image>()->sprite =
      Rounded("badge", 120, 45, 20, Color::Hex(0xe64980), Color::Hex(0xa61e4d), 3);
  Label(Ui("t", badge, {0, 0}, {1, 1}, mid, {0, 0}, {0, 0}), "<b>NEW!</b>", 44,
        TextAnchor::MiddleCenter, Color::Hex(0xffffff));

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  // A software renderer draws straight into the surface's memory, so no window is needed and the
  // pixels can be saved afterwards.
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  DrawFrame(renderer, FitPortrait(w, h));
  // SDL may queue draw calls, and presenting carries them out, so this has to come before the
  // surface is saved.
  SDL_RenderPresent(renderer);
  // IMG_SavePNG returns 0 on success. A failure still runs the clean-up below and exits with 1,
  // while wrong usage exits with 2.
  const bool saved = IMG_SavePNG(surface, argv[1]) == 0;
  if (!saved) std::fprintf(stderr, "cannot write %s: %s\n", argv[1], IMG_GetError());
  // The sprites outlive this renderer, as their objects are still there, so they drop its textures
  // first. The surface goes last because the renderer draws into it.
  Sprite::ForgetRenderer(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  return saved ? 0 : 1;
}
