/*
 * Fits a portrait screen in logical units into an output of any shape, draws it there, and turns
 * SDL input back into logical positions. `FitPortrait` works out the `Viewport`; both backends
 * draw through it with `DrawFrame` and then `DrawOverlay`, and the window backend converts pointer
 * positions with the same one, so picture and touch agree. `SdlBackend` polls, times and presents
 * a real window, while `HeadlessBackend` creates a software renderer at its first screenshot.
 * Textures belong to a renderer, so the overlay's and the sprites' must be given up before that
 * renderer is destroyed.
 */
#include "engine/app/backend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/png_writer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/fonts.h"

namespace engine {

// The screen's size in output pixels, rounded: a logical 1000 by 1500 at scale 0.5 covers 500 by
// 750.
Vec2i Viewport::shown() const {
  return {int(std::lround(logical.x * scale)), int(std::lround(logical.y * scale))};
}

// Output pixels count down from the top, logical units up from the bottom, hence the flip. With
// height 1500, scale 0.5 and a y offset of 20, pixel row 20 becomes 1500 and row 770 becomes 0. A
// scale of 0 is replaced by 1 to avoid dividing by it.
Vec2 Viewport::ToLogical(Vec2 p) const {
  const float s = scale > 0 ? scale : 1;
  return {(p.x - float(offset.x)) / s, logical.y - (p.y - float(offset.y)) / s};
}

bool Viewport::Contains(Vec2 p) const {
  return p.x >= 0 && p.x <= logical.x && p.y >= 0 && p.y <= logical.y;
}

// A press that starts on a band is withheld together with its moves and its release, so the game
// gets no release without a press. One that starts on the screen keeps being followed even when it
// slides onto a band.
void PointerGate::Down(Input& input, const Viewport& viewport, Vec2 p) {
  onBand_ = !viewport.Contains(p);
  if (!onBand_) input.PointerDown(p);
}

void PointerGate::Move(Input& input, Vec2 p) {
  if (!onBand_) input.PointerMove(p);
}

void PointerGate::Up(Input& input, Vec2 p) {
  if (onBand_)
    onBand_ = false;
  else
    input.PointerUp(p);
}

// The logical width is fixed and the height follows the output's shape within its limits. An
// output too tall for the limits gets bands above and below, one too wide gets them at the sides.
// A width or height of 0 or less yields a default `Viewport`.
Viewport FitPortrait(int w, int h) {
  Viewport v;
  if (w <= 0 || h <= 0) return v;
  const float width = Engine::kLogicalWidth;
  const float height = std::clamp(std::round(width * float(h) / float(w)),
                                  Viewport::kMinLogicalHeight, Viewport::kMaxLogicalHeight);
  v.logical = {width, height};
  v.output = {w, h};
  // The smaller ratio is the one at which both sides still fit.
  v.scale = std::min(float(w) / width, float(h) / height);
  const Vec2i shown = v.shown();
  // Rounding can make the screen a pixel larger than the output, so the offset is kept from going
  // negative. An odd spare pixel ends up on the right or bottom.
  v.offset = {std::max(0, (w - shown.x) / 2), std::max(0, (h - shown.y) / 2)};
  return v;
}

float LogicalHeightFor(int w, int h) {
  return FitPortrait(w, h).logical.y;
}

void DrawFrame(SDL_Renderer* renderer, const Viewport& viewport, SDL_Surface* target) {
  RenderContext ctx;
  ctx.sdl = renderer;
  ctx.target = target;
  ctx.scale = viewport.scale;
  ctx.logicalSize = viewport.logical;
  ctx.camera = Camera::main();
  const Vec2i shown = viewport.shown();
  const SDL_Rect screen{viewport.offset.x, viewport.offset.y, shown.x, shown.y};
  // Everything draws relative to the screen's rectangle; the clear still covers the output.
  SDL_RenderSetViewport(renderer, viewport.banded() ? &screen : nullptr);
  RenderFrame(ctx);
  // The bands and the overlay are placed in whole-output pixels, so the screen's rectangle must be
  // lifted first.
  SDL_RenderSetViewport(renderer, nullptr);
  if (!viewport.banded()) return;
  const Color band = ctx.camera ? ctx.camera->bandColor : Color{0, 0, 0, 1};
  // Maps 0..1 to 0..255 with rounding, clamping first so the cast cannot overflow: 0.5 gives 128.
  auto channel = [](float c) { return Uint8(std::clamp(c, 0.0f, 1.0f) * 255 + 0.5f); };
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, channel(band.r), channel(band.g), channel(band.b), 255);
  const Vec2i out = viewport.output;
  // With an output of 1000 by 500 and a screen 400 wide at x 300, left and right are 300 wide
  // each; top and bottom have height 0 and are skipped.
  const SDL_Rect bands[4] = {
      {0, 0, screen.x, out.y},                                       // left
      {screen.x + screen.w, 0, out.x - screen.x - screen.w, out.y},  // right
      {0, 0, out.x, screen.y},                                       // top
      {0, screen.y + screen.h, out.x, out.y - screen.y - screen.h},  // bottom
  };
  for (const SDL_Rect& r : bands)
    if (r.w > 0 && r.h > 0) SDL_RenderFillRect(renderer, &r);
}

// Walks the frame with a throwaway renderer to get its picture decodes started. It takes the real
// viewport's scale and logical size, so the walk matches the frame to come. If the surface or
// renderer cannot be made, nothing is started.
void StartFrameDecodes(const Viewport& viewport) {
  // A one-pixel target: whatever the walk draws is clipped away.
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  if (renderer) {
    RenderContext ctx;
    ctx.sdl = renderer;
    ctx.scale = viewport.scale;
    ctx.logicalSize = viewport.logical;
    ctx.camera = Camera::main();
    StartPictureDecodes(ctx);
    // Must come before the renderer is destroyed, because SDL frees a renderer's textures along
    // with it.
    Sprite::ForgetRenderer(renderer);
    SDL_DestroyRenderer(renderer);
  }
  if (target) SDL_FreeSurface(target);
}

namespace {
double Milliseconds() {
  return double(SDL_GetPerformanceCounter()) * 1000 / double(SDL_GetPerformanceFrequency());
}

// Writes `pixels` (RGBA) to `file`, logging why not; with --verbose also what the shot cost.
bool WriteShot(const SDL_Surface* pixels, const std::string& file, double startedAt,
               double drawnAt) {
  std::string error;
  if (!WritePng(pixels, file, error)) {
    Log("cannot write screenshot " + file + ": " + error);
    return false;
  }
  if (LogVerbose()) {
    char line[96];
    std::snprintf(line, sizeof line, ": drawn in %.1f ms, written in %.1f ms", drawnAt - startedAt,
                  Milliseconds() - drawnAt);
    LogDebug("screenshot " + file + line);
  }
  return true;
}
}  // namespace

// `w` and `h` are output pixels. The time is taken before the read-back, so reading the pixels
// counts as writing, not drawing.
bool SavePng(SDL_Renderer* renderer, int w, int h, const std::string& file, double startedAt) {
  const double drawnAt = Milliseconds();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) {
    Log("cannot write screenshot " + file + ": out of memory");
    return false;
  }
  bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                 shot->pitch) == 0;
  if (!ok)
    Log("cannot write screenshot " + file + ": cannot read the frame: " + SDL_GetError());
  else
    ok = WriteShot(shot, file, startedAt, drawnAt);
  SDL_FreeSurface(shot);
  return ok;
}

// --- the overlay line ---

void Backend::ForgetOverlay() {
  // Call this while the texture's renderer still exists. Clearing the pointer makes a second call
  // harmless and lets the next draw build a new texture.
  if (overlayTexture_) SDL_DestroyTexture(overlayTexture_);
  overlayTexture_ = nullptr;
}

void Backend::DrawOverlay(SDL_Renderer* renderer, float scale) {
  if (overlay_.empty()) return;
  // The text is rendered again only when the line, the renderer or the scale has changed;
  // otherwise the cached texture is reused.
  if (overlayTexture_ &&
      (overlayDrawn_ != overlay_ || overlayRenderer_ != renderer || overlayScale_ != scale)) {
    SDL_DestroyTexture(overlayTexture_);
    overlayTexture_ = nullptr;
  }
  if (!overlayTexture_) {
    // The font size follows the scale but stays at 8 or more: at scale 0.1, 34 shrinks to 3 and is
    // raised to 8.
    TTF_Font* font = Fonts::Open(Fonts::Find("", true), std::max(8, int(34 * scale)), 0);
    SDL_Surface* s = font ? TTF_RenderUTF8_Blended(font, overlay_.c_str(), {255, 255, 255, 255})
                          : nullptr;
    // Without a font or a rendered line the overlay is skipped for this frame and tried again at
    // the next.
    if (!s) return;
    overlayTexture_ = SDL_CreateTextureFromSurface(renderer, s);
    overlaySize_ = {s->w, s->h};
    SDL_FreeSurface(s);
    overlayDrawn_ = overlay_;
    overlayRenderer_ = renderer;
    overlayScale_ = scale;
    if (!overlayTexture_) return;
  }
  const int pad = int(8 * scale);
  // The padding is added on both sides: at scale 0.5 it is 4, so the box is 8 pixels wider and
  // higher than the text.
  const SDL_Rect back{0, 0, overlaySize_.x + 2 * pad, overlaySize_.y + 2 * pad};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 170);
  SDL_RenderFillRect(renderer, &back);
  const SDL_Rect at{pad, pad, overlaySize_.x, overlaySize_.y};
  SDL_RenderCopy(renderer, overlayTexture_, nullptr, &at);
}

// --- window ---

std::unique_ptr<SdlBackend> SdlBackend::Open(Vec2i size) {
  // Stops SDL from making mouse events out of touches and the reverse, which would deliver one
  // press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log(std::string("cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  // From here on, an early return lets the destructor release whatever was created, so it has to
  // cope with a missing window or renderer.
  std::unique_ptr<SdlBackend> b(new SdlBackend());
  b->window_ = SDL_CreateWindow("Drelmoor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!b->window_) {
    Log(std::string("cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  b->renderer_ =
      SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Falls back to software drawing where no accelerated renderer with vsync is to be had.
  if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!b->renderer_) {
    Log(std::string("cannot create a renderer: ") + SDL_GetError());
    return nullptr;
  }
  b->UpdateSize();
  // Starts the clock, so the first `NextFrameTime` measures from the opening of the window.
  b->lastCounter_ = SDL_GetPerformanceCounter();
  return b;
}

SdlBackend::~SdlBackend() {
  ForgetOverlay();
  if (renderer_) {
    Sprite::ForgetRenderer(renderer_);
    SDL_DestroyRenderer(renderer_);
  }
  if (window_) SDL_DestroyWindow(window_);
}

// Reads both sizes because they serve different ends: the viewport is fitted in renderer pixels,
// while mouse events arrive in window coordinates.
void SdlBackend::UpdateSize() {
  int dw = 0, dh = 0;
  SDL_GetRendererOutputSize(renderer_, &dw, &dh);
  SDL_GetWindowSize(window_, &windowSize_.x, &windowSize_.y);
  viewport_ = FitPortrait(dw, dh);
}

Vec2 SdlBackend::ToLogical(float wx, float wy, bool normalised) const {
  // Window coordinates to output pixels (they differ on HiDPI screens).
  const Vec2i out = viewport_.output;
  // Touch positions run from 0 to 1, mouse positions over the window. In a window 400 wide with
  // 800 output pixels, a touch at 0.25 and a mouse at 100 both land on pixel 200.
  const float kx = normalised ? float(out.x) : windowSize_.x > 0 ? float(out.x) / windowSize_.x : 1;
  const float ky = normalised ? float(out.y) : windowSize_.y > 0 ? float(out.y) / windowSize_.y : 1;
  return viewport_.ToLogical({wx * kx, wy * ky});
}

namespace {
// Leaves `out` untouched for a key it does not know, so callers must check the result. The
// system's back key counts as Escape.
bool MapKey(SDL_Keycode k, Key& out) {
  switch (k) {
    case SDLK_LEFT:
      out = Key::Left;
      return true;
    case SDLK_RIGHT:
      out = Key::Right;
      return true;
    case SDLK_UP:
      out = Key::Up;
      return true;
    case SDLK_DOWN:
      out = Key::Down;
      return true;
    case SDLK_SPACE:
      out = Key::Space;
      return true;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      out = Key::Escape;
      return true;
    default:
      return false;
  }
}
}  // namespace

// Empties SDL's queue, sending pointer and key events to `input` and appending window and app
// changes to `events` in the order they arrive.
void SdlBackend::PollEvents(Input& input, std::vector<Lifecycle>& events) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        events.push_back(Lifecycle::Quit);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        events.push_back(Lifecycle::Background);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        events.push_back(Lifecycle::Foreground);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.push_back(Lifecycle::FocusLost);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
          events.push_back(Lifecycle::FocusGained);
        // Refitted at once, so pointer events later in the queue are converted with the new size.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSize();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          pointer_.Down(input, viewport_, ToLogical(float(e.button.x), float(e.button.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          pointer_.Up(input, ToLogical(float(e.button.x), float(e.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          pointer_.Move(input, ToLogical(float(e.motion.x), float(e.motion.y)));
        break;
      // Touch: only the first finger down is followed, until it lifts.
      case SDL_FINGERDOWN:
        // A negative `fingerId_` means no finger is followed. A second finger is ignored while the
        // first is down, and does not take over when the first lifts.
        if (fingerId_ < 0) {
          fingerId_ = e.tfinger.fingerId;
          pointer_.Down(input, viewport_, ToLogical(e.tfinger.x, e.tfinger.y, true));
        }
        break;
      case SDL_FINGERMOTION:
        if (e.tfinger.fingerId == fingerId_)
          pointer_.Move(input, ToLogical(e.tfinger.x, e.tfinger.y, true));
        break;
      case SDL_FINGERUP:
        if (e.tfinger.fingerId == fingerId_) {
          fingerId_ = -1;
          pointer_.Up(input, ToLogical(e.tfinger.x, e.tfinger.y, true));
        }
        break;
      case SDL_KEYDOWN: {
        Key k;
        // Auto-repeats are dropped, so a held key is reported once until its release.
        if (!e.key.repeat && MapKey(e.key.keysym.sym, k)) input.KeyDown(k);
        break;
      }
      case SDL_KEYUP: {
        Key k;
        if (MapKey(e.key.keysym.sym, k)) input.KeyUp(k);
        break;
      }
      default:
        break;
    }
  }
}

// Seconds since the previous call. Each call moves the starting point, so call it once per frame.
double SdlBackend::NextFrameTime() {
  const uint64_t now = SDL_GetPerformanceCounter();
  const double dt = double(now - lastCounter_) / double(SDL_GetPerformanceFrequency());
  lastCounter_ = now;
  return dt;
}

void SdlBackend::Present() {
  DrawFrame(renderer_, viewport_);
  // Drawn after the frame so that it lies over the bands as well.
  DrawOverlay(renderer_, viewport_.scale);
  SDL_RenderPresent(renderer_);
}

bool SdlBackend::Screenshot(const std::string& file) {
  const double startedAt = Milliseconds();
  // Draws afresh instead of reading what was last presented, since SDL does not keep the back
  // buffer's contents after a present.
  DrawFrame(renderer_, viewport_);
  DrawOverlay(renderer_, viewport_.scale);
  return SavePng(renderer_, viewport_.output.x, viewport_.output.y, file, startedAt);
}

// --- headless ---

namespace {

// The output of a headless window of `size`: its shape at the logical screen's resolution (the
// screen at scale 1, bands around it), a band at most three screens wide.
Vec2i HeadlessOutput(Vec2i size) {
  const Viewport fit = FitPortrait(size.x, size.y);
  const Vec2i screen{int(fit.logical.x), int(fit.logical.y)};
  // Without a usable window size the output is just the logical screen, with no bands.
  if (size.x <= 0 || size.y <= 0) return screen;
  // The screen itself plus three more on either side.
  constexpr int kMaxScreens = 7;
  const double aspect = double(size.x) / double(size.y);
  const double screenAspect = double(screen.x) / double(screen.y);
  // A shape wider than the screen keeps its height and grows in width, a narrower one the reverse.
  // For a screen of 1000 by 1500, an aspect of 2 gives 3000 by 1500, and an aspect of 10 stops at
  // 7000.
  if (aspect > screenAspect)
    return {std::min(int(std::lround(screen.y * aspect)), screen.x * kMaxScreens), screen.y};
  return {screen.x, std::min(int(std::lround(screen.x / aspect)), screen.y * kMaxScreens)};
}

}  // namespace

// Fits the computed output, not the size asked for. No surface or renderer is made until a
// screenshot needs one.
HeadlessBackend::HeadlessBackend(Vec2i windowSize, double dt)
    : viewport_(FitPortrait(HeadlessOutput(windowSize).x, HeadlessOutput(windowSize).y)),
      dt_(dt) {}

HeadlessBackend::~HeadlessBackend() {
  ForgetOverlay();
  if (renderer_) {
    Sprite::ForgetRenderer(renderer_);
    SDL_DestroyRenderer(renderer_);
  }
  // The renderer draws into this surface, so the surface goes last.
  if (surface_) SDL_FreeSurface(surface_);
}

bool HeadlessBackend::Screenshot(const std::string& file) {
  // Later screenshots reuse the same renderer and surface.
  if (!renderer_) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, viewport_.output.x, viewport_.output.y, 32,
                                              SDL_PIXELFORMAT_RGBA32);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) {
      Log(std::string("cannot create the screenshot renderer: ") + SDL_GetError());
      return false;
    }
  }
  const double startedAt = Milliseconds();
  DrawFrame(renderer_, viewport_, surface_);
  DrawOverlay(renderer_, viewport_.scale);
  // The software renderer draws into the shot's own surface: once its queued draws are done,
  // the pixels are written from there, without reading them back.
  if (SDL_RenderFlush(renderer_) != 0) {
    Log(std::string("cannot write screenshot ") + file + ": " + SDL_GetError());
    return false;
  }
  return WriteShot(surface_, file, startedAt, Milliseconds());
}

}  // namespace engine
