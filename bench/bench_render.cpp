// One 1080x1920 frame at the game's scale: 200 sprites, 100 cell-sized diamonds built as
// geometry by a registered material drawer, and 30 labels on a canvas. Each frame is drawn twice:
//
//   engine  through the engine's scene and renderer (RenderFrame, as the game draws), and
//   bare    by a plain SDL loop that issues the same draws directly from arrays,
//
// on the software renderer (screenshots, headless) and on an OpenGL window renderer (under Xvfb
// that is Mesa's software GL). After the runs the engine/bare ratio of each renderer is printed.
// Run under a virtual display tall enough for the window:
//
//   xvfb-run -a -s "-screen 0 1280x2000x24" build/bench/bench_render
//
// Without a display the OpenGL cases are skipped with a message.

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fonts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;

constexpr int kSprites = 200;
constexpr int kDiamonds = 100;
constexpr int kLabels = 30;
// At the 100 output pixels per unit that BareScene::Frame uses, a diamond is 290 pixels from
// corner to corner.
constexpr float kDiamondSize = 2.9f;  // world units across
constexpr int kWidth = 1080, kHeight = 1920;

// Clamps before scaling, so an out-of-range colour can't wrap round in the 8-bit result, and adds
// 0.5 so that the cast rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
Uint8 Channel(float v) {
  return Uint8(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}

// A soft round picture with an outline, like a find or a coin.
SDL_Surface* Blob(int size, Color c) {
  // RGBA32 fixes the byte order in memory as red, green, blue, alpha on either endianness, which
  // the writes to p[0] to p[3] rely on.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  auto* px = static_cast<Uint8*>(s->pixels);
  const float r = size / 2.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Measured from the pixel's centre, hence the 0.5, which keeps the disc symmetrical in an
      // even-sized picture.
      const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
      // Alpha falls from 1 to 0 over the last pixel of the radius, which smooths the rim. With
      // size 72 the radius is 36, so a pixel 35.5 from the centre is half transparent.
      const float a = std::clamp(r - d, 0.0f, 1.0f);
      // The outline is the outer 4 pixels of the disc at 30% of the colour; for size 72 that is
      // where the distance passes 32.
      const float edge = d > r - 4 ? 0.3f : 1.0f;
      // Rows are stepped by the surface's pitch in bytes, because SDL may pad a row beyond size *
      // 4.
      Uint8* p = px + y * s->pitch + x * 4;
      p[0] = Channel(c.r * edge);
      p[1] = Channel(c.g * edge);
      p[2] = Channel(c.b * edge);
      p[3] = Channel(a);
    }
  return s;
}

// The ground cell's picture: a square texture the diamond samples.
SDL_Surface* CellTexture() {
  const int n = 128;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
  auto* px = static_cast<Uint8*>(s->pixels);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      Uint8* p = px + y * s->pitch + x * 4;
      // 7 and 29 share no factor, so along a row exactly one pixel in 29 is a speck, and the 13
      // shifts the pattern from row to row.
      const bool speck = ((x * 7 + y * 13) % 29) == 0;
      // The remainders keep the plain pixels in narrow bands, red 150 to 169 and green 100 to 115,
      // so nothing overflows a byte.
      p[0] = speck ? 90 : Uint8(150 + (x + y) % 20);
      p[1] = speck ? 60 : Uint8(100 + (x * y) % 16);
      p[2] = speck ? 40 : 60;
      p[3] = 255;
    }
  return s;
}

// Deterministic placement shared by both loops.
struct Layout {
  struct SpriteAt {
    // Index from 0 to 3 into the four blob pictures. EngineScene and BareScene each build their
    // own set in the same order, with the same sizes and colours.
    int kind;
    Vec3 pos;
    float degrees;
    Color tint;
  };
  struct DiamondAt {
    Vec3 pos;
    Color tint;
  };
  struct LabelAt {
    // The same visible characters twice: engineText may carry markup tags for the engine's Text,
    // while plainText goes straight to SDL_ttf, which would draw the tags as letters.
    std::string engineText, plainText;
    bool outline;
    Vec2 pos;  // from the canvas centre
  };
  std::vector<SpriteAt> sprites;
  std::vector<DiamondAt> diamonds;
  std::vector<LabelAt> labels;

  Layout() {
    uint32_t seed = 12345;
    // A linear congruential generator that relies on unsigned 32-bit wraparound. The top 24 bits
    // divided by 2^24 give a value from 0 up to but not including 1, exact in a float. The fixed
    // seed makes the layout the same on every run.
    auto next = [&] {
      seed = seed * 1664525u + 1013904223u;
      return float(seed >> 8) / float(1 << 24);
    };
    // This loop takes two random numbers per diamond before the sprites take theirs, so changing
    // its count or its calls to next() moves every sprite too.
    for (int i = 0; i < kDiamonds; ++i) {
      // Rows of cells, as the dig site lays them out.
      const int row = i / 10, col = i % 10;
      // Columns are 1.45 units apart and rows 1.74, less than the 2.9 a diamond spans, so
      // neighbours overlap. Row 0 lies at y 8.5 and row 9 at 8.5 - 15.66 = -7.16; odd rows shift
      // right by 0.7.
      diamonds.push_back({{(col - 4.5f) * kDiamondSize * 0.5f + (row % 2) * 0.7f,
                           8.5f - row * kDiamondSize * 0.6f, 0},
                          {0.8f + 0.2f * next(), 0.8f + 0.2f * next(), 0.8f, 1}});
    }
    // Braced lists are evaluated left to right, so x, y and the angle draw their numbers in a
    // fixed order. Only every tenth sprite draws an angle. Centres stay within 5.1 units across
    // and 9.3 up or down, inside the 10.8 x 19.2 view; every seventh sprite is translucent.
    for (int i = 0; i < kSprites; ++i)
      sprites.push_back({i % 4,
                         {next() * 10.2f - 5.1f, next() * 18.6f - 9.3f, 0},
                         i % 10 == 0 ? next() * 360 : 0,
                         {1, 1, 1, i % 7 == 0 ? 0.6f : 1}});
    for (int i = 0; i < kLabels; ++i) {
      // Numbers run from 1000 to 4973 in steps of 137, so no two labels have the same text and
      // none can share another's picture.
      const std::string n = std::to_string(1000 + i * 137);
      LabelAt l;
      // Two columns, even labels on the left and odd ones on the right, in 15 rows: y goes from
      // 880 down to 880 - 14 * 115 = -730.
      l.pos = {(i % 2 ? 250.0f : -250.0f), 880.0f - (i / 2) * 115.0f};
      l.outline = i % 3 == 2;
      // A third of the labels use markup. Label 1 has the number 1137, so its plain text is "+1137
      // $".
      if (i % 3 == 1) {
        l.engineText = "<b>+" + n + "</b> <color=#ffd23f>$</color>";
        l.plainText = "+" + n + " $";
      } else {
        l.engineText = l.plainText = "Depth " + n + " m";
      }
      labels.push_back(l);
    }
  }
};

const Layout& TheLayout() {
  // Built at the first call and only read afterwards, so both loops draw from identical data.
  static Layout layout;
  return layout;
}

// The engine's scene for the frame, built once.
struct EngineScene {
  // Declared first so that it is constructed before the constructor's body creates objects, and
  // destroyed after the sprites and the material below.
  Engine engine;
  std::vector<std::shared_ptr<Sprite>> kinds;
  std::shared_ptr<Material> cell;

  EngineScene() {
    SetLogQuiet(true);
    engine.screenSize({float(kWidth), float(kHeight)});
    const Color colours[4] = {Color::Hex(0xe03131), Color::Hex(0x1c7ed6), Color::Hex(0xf59f00),
                              Color::Hex(0x37b24d)};
    for (int k = 0; k < 4; ++k)
      kinds.push_back(std::make_shared<Sprite>("kind", Blob(72 + 12 * k, colours[k])));
    // The name is the key that ties this material to the drawer registered below; the two strings
    // must stay equal.
    cell = std::make_shared<Material>("Bench/Cell");
    cell->mainTexture = std::make_shared<Sprite>("cell", CellTexture());
    cell->SetFloat("_Size", kDiamondSize);
    // The ground cell's material: a textured diamond built as geometry.
    Material::RegisterDrawer(
        "Bench/Cell", [](RenderContext& ctx, const SpriteRenderer& r, const Material& m) {
          const Vec3 p = r.gameObject()->position();
          const float half = m.GetFloat("_Size", 1) / 2;
          // Corners in the order top, right, bottom, left. Paired with the uv list, they put the
          // texture's top left corner at the top of the diamond, so the square picture appears
          // turned by 45 degrees.
          const Vec2 c[4] = {
              ctx.WorldToOutput(p + Vec3{0, half, 0}), ctx.WorldToOutput(p + Vec3{half, 0, 0}),
              ctx.WorldToOutput(p + Vec3{0, -half, 0}), ctx.WorldToOutput(p + Vec3{-half, 0, 0})};
          static const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
          const SDL_Color col{Channel(r.color.r), Channel(r.color.g), Channel(r.color.b),
                              Channel(r.color.a)};
          SDL_Vertex v[4];
          for (int i = 0; i < 4; ++i) v[i] = {{c[i].x, c[i].y}, col, uv[i]};
          // Two triangles that share the edge from the top corner to the bottom one.
          static const int idx[6] = {0, 1, 2, 0, 2, 3};
          // An SDL texture belongs to one renderer, and this one scene is drawn on both the
          // software and the OpenGL renderer, so the texture is asked for by the renderer in use.
          SDL_RenderGeometry(ctx.sdl, m.mainTexture->TextureFor(ctx.sdl), v, 4, idx, 6);
        });

    // The background matches the clear colour in BareScene::Frame. EngineFrame picks this camera
    // up through Camera::main().
    GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor =
        Color::Hex(0x79c7ee);
    const Layout& L = TheLayout();
    for (const auto& d : L.diamonds) {
      GameObject* o = GameObject::Create("cell");
      o->localPosition(d.pos);
      auto* r = o->AddComponent<SpriteRenderer>();
      r->material = cell;
      r->color = d.tint;
    }
    for (const auto& s : L.sprites) {
      GameObject* o = GameObject::Create("find");
      o->localPosition(s.pos);
      o->localRotation(s.degrees);
      auto* r = o->AddComponent<SpriteRenderer>();
      r->sprite = kinds[size_t(s.kind)];
      r->color = s.tint;
      // Finds go over the cells; the bare loop gets the same order by drawing its diamonds first.
      r->sortingOrder = 1;
    }
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    for (const auto& l : L.labels) {
      GameObject* o = GameObject::Create("label", canvas);
      o->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {460, 90},
                                            l.pos);
      auto* t = o->AddComponent<Text>();
      t->text = l.engineText;
      // The same size at which BareScene opens its font.
      t->fontSize = 44;
      t->alignment = TextAnchor::MiddleCenter;
      t->outline = l.outline;
      t->outlineWidth = 3;
    }
  }
};

EngineScene& Scene() {
  // One scene serves every engine case, on either renderer, and as a static it lives on after main
  // returns.
  static EngineScene scene;
  return scene;
}

// The bare loop's own copies of everything, for one SDL renderer.
struct BareScene {
  // Borrowed: the destructor frees only the textures, so a BareScene must be gone before its
  // renderer is destroyed. Run keeps it local for that.
  SDL_Renderer* sdl;
  std::vector<SDL_Texture*> kinds;
  std::vector<Vec2> kindSizes;
  SDL_Texture* cell = nullptr;
  // Runs parallel to labelRects, one entry per label. A label that could not be rendered keeps a
  // null entry so that the indexes still match.
  std::vector<SDL_Texture*> labels;
  std::vector<SDL_FRect> labelRects;

  explicit BareScene(SDL_Renderer* r) : sdl(r) {
    const Color colours[4] = {Color::Hex(0xe03131), Color::Hex(0x1c7ed6), Color::Hex(0xf59f00),
                              Color::Hex(0x37b24d)};
    for (int k = 0; k < 4; ++k) {
      SDL_Surface* s = Blob(72 + 12 * k, colours[k]);
      kinds.push_back(SDL_CreateTextureFromSurface(r, s));
      SDL_SetTextureBlendMode(kinds.back(), SDL_BLENDMODE_BLEND);
      // The size is read here because the surface is freed on the next line; the texture holds its
      // own copy of the pixels.
      kindSizes.push_back({float(s->w), float(s->h)});
      SDL_FreeSurface(s);
    }
    SDL_Surface* c = CellTexture();
    cell = SDL_CreateTextureFromSurface(r, c);
    SDL_SetTextureBlendMode(cell, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(c);
    TTF_Font* font = Fonts::Open(Fonts::Find("", false), 44, 0);
    for (const auto& l : TheLayout().labels) {
      SDL_Surface* s =
          font ? TTF_RenderUTF8_Blended(font, l.plainText.c_str(), SDL_Color{255, 255, 255, 255})
               : nullptr;
      SDL_Texture* t = s ? SDL_CreateTextureFromSurface(r, s) : nullptr;
      if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      labels.push_back(t);
      const float w = s ? float(s->w) : 0, h = s ? float(s->h) : 0;
      // Centres the picture on the label's position, turning y from up to down. The first label,
      // at (-250, 880), is centred on pixel (290, 80).
      labelRects.push_back(
          {kWidth / 2.0f + l.pos.x - w / 2, kHeight / 2.0f - l.pos.y - h / 2, w, h});
      if (s) SDL_FreeSurface(s);
    }
  }
  ~BareScene() {
    for (SDL_Texture* t : kinds) SDL_DestroyTexture(t);
    for (SDL_Texture* t : labels)
      if (t) SDL_DestroyTexture(t);
    if (cell) SDL_DestroyTexture(cell);
  }

  void Frame() {
    const Layout& L = TheLayout();
    const float ppu = 100;  // output pixels per world unit: the camera shows 10.8 x 19.2 units
    // World to output pixels, with the origin at the screen's centre and y flipped: (1, 2) becomes
    // (540 + 100, 960 - 200) = (640, 760).
    auto out = [&](Vec3 p) {
      return SDL_FPoint{kWidth / 2.0f + p.x * ppu, kHeight / 2.0f - p.y * ppu};
    };
    SDL_SetRenderDrawColor(sdl, 0x79, 0xc7, 0xee, 255);
    SDL_RenderClear(sdl);
    static const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    const float half = kDiamondSize / 2;
    for (const auto& d : L.diamonds) {
      const SDL_Color col{Channel(d.tint.r), Channel(d.tint.g), Channel(d.tint.b), 255};
      const SDL_FPoint c[4] = {out(d.pos + Vec3{0, half, 0}), out(d.pos + Vec3{half, 0, 0}),
                               out(d.pos + Vec3{0, -half, 0}), out(d.pos + Vec3{-half, 0, 0})};
      SDL_Vertex v[4];
      for (int i = 0; i < 4; ++i) v[i] = {c[i], col, uv[i]};
      SDL_RenderGeometry(sdl, cell, v, 4, idx, 6);
    }
    for (const auto& s : L.sprites) {
      SDL_Texture* t = kinds[size_t(s.kind)];
      const Vec2 size = kindSizes[size_t(s.kind)];
      const SDL_FPoint c = out(s.pos);
      const SDL_FRect dst{c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
      SDL_SetTextureColorMod(t, 255, 255, 255);
      // The modulation is stored on the texture, and 50 sprites share each one, so it is set
      // before every copy; otherwise an opaque sprite would inherit the 0.6 of an earlier one.
      SDL_SetTextureAlphaMod(t, Channel(s.tint.a));
      const SDL_FPoint centre{size.x / 2, size.y / 2};
      // SDL turns clockwise for positive angles, hence the minus sign.
      SDL_RenderCopyExF(sdl, t, nullptr, &dst, -s.degrees, &centre, SDL_FLIP_NONE);
    }
    for (size_t i = 0; i < labels.size(); ++i) {
      if (!labels[i]) continue;
      SDL_SetTextureColorMod(labels[i], 255, 255, 255);
      SDL_SetTextureAlphaMod(labels[i], 255);
      SDL_RenderCopyF(sdl, labels[i], nullptr, &labelRects[i]);
    }
  }
};

void EngineFrame(SDL_Renderer* sdl) {
  RenderContext ctx;
  ctx.sdl = sdl;
  // One logical unit is one output pixel, as in the bare loop's figures.
  ctx.scale = 1;
  ctx.logicalSize = {float(kWidth), float(kHeight)};
  ctx.camera = Camera::main();
  RenderFrame(ctx);
}

struct Target {
  std::string name;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  // Empty when the target can be drawn to, otherwise the reason it can't. A window may be open
  // even when this is set, so the clean-up in main tests each pointer by itself.
  std::string skip;
};

Target Software() {
  Target t;
  t.name = "software";
  t.surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  // The renderer draws into the surface's pixels, so the surface has to outlive it.
  t.renderer = t.surface ? SDL_CreateSoftwareRenderer(t.surface) : nullptr;
  if (!t.renderer) t.skip = std::string("no software renderer: ") + SDL_GetError();
  return t;
}

Target OpenGL() {
  Target t;
  t.name = "opengl";
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    t.skip =
        std::string("no display for the OpenGL window (run under xvfb-run): ") + SDL_GetError();
    return t;
  }
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // These drivers start successfully without a display, so the check on SDL_InitSubSystem doesn't
  // catch them.
  if (driver == "offscreen" || driver == "dummy") {
    t.skip = "no display for the OpenGL window (run under xvfb-run)";
    return t;
  }
  // Must be set before the renderer is created. It is only a preference, so the renderer's name is
  // checked below as well.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  t.window = SDL_CreateWindow("bench_render", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
  if (!t.window) {
    t.skip = std::string("cannot open the OpenGL window: ") + SDL_GetError();
    return t;
  }
  t.renderer = SDL_CreateRenderer(t.window, -1, SDL_RENDERER_ACCELERATED);
  SDL_RendererInfo info{};
  if (!t.renderer || SDL_GetRendererInfo(t.renderer, &info) != 0 ||
      std::string(info.name) != "opengl") {
    t.skip = std::string("no OpenGL renderer: ") + SDL_GetError();
    return t;
  }
  std::fprintf(stderr, "OpenGL window on the \"%s\" video driver\n", driver.c_str());
  SDL_Rect bounds{};
  // A small display only brings a note; the target is still used.
  if (SDL_GetDisplayBounds(0, &bounds) == 0 && (bounds.w < kWidth || bounds.h < kHeight))
    std::fprintf(stderr,
                 "note: the display is %dx%d, smaller than the %dx%d window; use "
                 "xvfb-run -s \"-screen 0 1280x2000x24\"\n",
                 bounds.w, bounds.h, kWidth, kHeight);
  return t;
}

// Runs one case. The benchmark library may call this several times while it looks for an iteration
// count, and each bare call then builds its textures anew, outside the timed loop.
void Run(benchmark::State& state, Target* t, bool engineLoop) {
  if (!t->skip.empty()) {
    state.SkipWithError(t->skip.c_str());
    return;
  }
  Scene();
  std::unique_ptr<BareScene> bare;
  if (!engineLoop) bare = std::make_unique<BareScene>(t->renderer);
  auto frame = [&] {
    if (engineLoop)
      EngineFrame(t->renderer);
    else
      bare->Frame();
    // SDL can queue draw calls until the present, so both loops present inside the timed frame;
    // otherwise part of the drawing would escape the measurement.
    SDL_RenderPresent(t->renderer);
  };
  frame();  // textures and label pictures are made on the first frame
  for (auto _ : state) frame();
}

// Prints the engine/bare ratio per renderer after the runs.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // One figure per case: the run itself, or the median of repetitions.
    for (const Run& r : runs) {
      // A skipped case leaves no entry in times_, which Finalize then reports as not measured.
      if (r.error_occurred) continue;
      // A later figure replaces an earlier one under the same name, so with repetitions the
      // median, reported after the single runs, is the one that stays.
      if (r.run_type == Run::RT_Iteration || r.aggregate_name == "median")
        times_[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const char* target : {"software", "opengl"}) {
      const double e = Find(std::string("BM_Frame/") + target + "/engine");
      const double b = Find(std::string("BM_Frame/") + target + "/bare");
      // Find gives -1 for a case that didn't run, for instance when a filter left it out. A bare
      // time of zero is refused too, as it is the divisor.
      if (e < 0 || b <= 0) {
        std::printf("%-8s ratio: not measured\n", target);
        continue;
      }
      std::printf("%-8s engine %.3f ms, bare %.3f ms, ratio %.3f\n", target, e, b, e / b);
    }
  }

 private:
  double Find(const std::string& name) const {
    auto it = times_.find(name);
    return it == times_.end() ? -1 : it->second;
  }
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Starts no subsystem. Video is started only in OpenGL(), so the software cases need no display.
  SDL_Init(0);
  // The registered benchmarks keep pointers to these two locals, so both must stay in place until
  // the runs are over.
  Target software = Software();
  Target gl = OpenGL();
  for (Target* t : {&software, &gl}) {
    // A smoke run checks what this machine can draw; a missing display is no failure there.
    if (bench::Smoke() && t == &gl && !t->skip.empty()) continue;
    benchmark::RegisterBenchmark(("BM_Frame/" + t->name + "/engine").c_str(),
                                 [t](benchmark::State& s) { Run(s, t, true); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("BM_Frame/" + t->name + "/bare").c_str(),
                                 [t](benchmark::State& s) { Run(s, t, false); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (Target* t : {&software, &gl}) {
    if (t->renderer) {
      // Comes before the renderer is destroyed, because the scene's sprites outlive it and have
      // handed out textures for it.
      Sprite::ForgetRenderer(t->renderer);
      SDL_DestroyRenderer(t->renderer);
    }
    // Surface and window go only after the renderer that draws to them, and SDL_Quit comes last.
    if (t->surface) SDL_FreeSurface(t->surface);
    if (t->window) SDL_DestroyWindow(t->window);
  }
  SDL_Quit();
  return 0;
}
