#include "engine/render/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {
std::vector<Renderer*>& Registry() {
  static std::vector<Renderer*> list;
  return list;
}
std::vector<WorldDrawable*>& WorldRegistry() {
  static std::vector<WorldDrawable*> list;
  return list;
}
// A cover counts when it is at least this share of the output: 1/64.
constexpr float kLargeCoverShare = 64;
Uint8 Channel(float v) {
  return Uint8(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}
}  // namespace

Renderer::Renderer() {
  Registry().push_back(this);
}
Renderer::~Renderer() {
  std::erase(Registry(), this);
}
const std::vector<Renderer*>& Renderer::all() {
  return Registry();
}

WorldDrawable::WorldDrawable() {
  WorldRegistry().push_back(this);
}
WorldDrawable::~WorldDrawable() {
  std::erase(WorldRegistry(), this);
}
const std::vector<WorldDrawable*>& WorldDrawable::all() {
  return WorldRegistry();
}

float RenderContext::outputPixelsPerUnit() const {
  return camera ? scale / camera->unitsPerPixel() : scale * Sprite::kPixelsPerUnit;
}

bool RenderContext::Hidden(const Rect& r) const {
  for (int i = 0; i < occluderCount; ++i) {
    const Rect& o = occluders[i];
    if (r.x >= o.x && r.y >= o.y && r.x + r.w <= o.x + o.w && r.y + r.h <= o.y + o.h) return true;
  }
  return false;
}

bool RenderContext::ClipToOutput(Rect& r) const {
  const Vec2 output = logicalSize * scale;
  const float x0 = std::max(r.x, 0.0f), y0 = std::max(r.y, 0.0f);
  const float x1 = std::min(r.x + r.w, output.x), y1 = std::min(r.y + r.h, output.y);
  if (!(x1 > x0 && y1 > y0)) return false;
  r = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

bool RenderContext::LargeCover(const Rect& r) const {
  const Vec2 output = logicalSize * scale;
  return r.w * r.h >= output.x * output.y / kLargeCoverShare;
}

Vec2 RenderContext::WorldToOutput(Vec3 p) const {
  const Vec2 s = camera ? camera->WorldToScreenPoint(p) : Vec2{p.x * 100, p.y * 100};
  return ScreenToOutput(s);
}

void RenderContext::DrawTexture(SDL_Texture* texture, Vec2 pos, Vec2 size, Vec2 pivot,
                                float degrees, Color tint) const {
  const bool fx = size.x < 0, fy = size.y < 0;
  // Sizes a rounding error away from whole pixels (0.72 units × 100.000002 px per unit) are
  // whole: the software renderer truncates 71.99999 to 71 and would take its slow scaled copy.
  auto whole = [](float v) {
    const float r = std::round(v);
    return std::abs(v - r) < 1e-3f ? r : v;
  };
  const float w = whole(std::abs(size.x)), h = whole(std::abs(size.y));
  if (w < 0.01f || h < 0.01f || tint.a <= 0) return;
  // The pivot is measured from the bottom left; SDL measures from the top left.
  const float px = (fx ? 1 - pivot.x : pivot.x) * w;
  const float py = (1 - (fy ? 1 - pivot.y : pivot.y)) * h;
  SDL_FRect dst{pos.x - px, pos.y - py, w, h};
  if (!texture) {
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl, Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a));
    SDL_RenderFillRectF(sdl, &dst);
    return;
  }
  SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
  SDL_SetTextureAlphaMod(texture, Channel(tint.a));
  SDL_FPoint center{px, py};
  const int flip = (fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(sdl, texture, nullptr, &dst, -degrees, &center, SDL_RendererFlip(flip));
}

void RenderContext::DrawSpriteWorld(Sprite& sprite, Vec3 position, float degrees, Vec2 scale,
                                    Color tint, bool flipX, bool flipY) const {
  const float ppu = outputPixelsPerUnit();
  Vec2 size = sprite.worldSize();
  size = {size.x * scale.x * ppu * (flipX ? -1 : 1), size.y * scale.y * ppu * (flipY ? -1 : 1)};
  DrawTexture(sprite.TextureFor(sdl), WorldToOutput(position), size, sprite.pivot(), degrees, tint);
}

namespace {
// One entry of the frame: a renderer or a world drawable, with its sort key.
struct Item {
  WorldDrawable::SortKey key;
  Renderer* renderer = nullptr;
  WorldDrawable* drawable = nullptr;
  int covers = 0;  // how many of the opaque rectangles lie over it
  bool hidden = false;
  bool pieces = false;   // the renderer culled its own pieces
  bool bounded = false;  // `bounds` known
  Rect bounds;           // output pixels it may touch
};

// The cover pass for one renderer, from the top down: hidden (off the output or under what is
// drawn later), or else adding its own cover.
void Cull(RenderContext& ctx, std::vector<Rect>& covers, Item& item) {
  item.covers = int(covers.size());
  if (!item.renderer) return;
  ctx.occluders = covers.data();
  ctx.occluderCount = item.covers;
  if (item.renderer->CullPieces(ctx, covers)) {
    item.pieces = true;
    return;
  }
  item.bounded = item.renderer->OutputBounds(ctx, item.bounds);
  // Off the output, or wholly under what is drawn later, it does not show.
  if (item.bounded && (!ctx.ClipToOutput(item.bounds) || ctx.Hidden(item.bounds))) {
    item.hidden = true;
    return;
  }
  Rect r;
  if (item.renderer->OpaqueOutputRect(ctx, r) && ctx.LargeCover(r)) covers.push_back(r);
}

void Draw(RenderContext& ctx, const std::vector<Rect>& covers, const Item& item) {
  if (item.hidden) return;
  ctx.occluders = covers.data();
  ctx.occluderCount = item.covers;
  Sprite::DecodeScope::DrawingAt(item.bounded ? &item.bounds : nullptr);
  if (item.drawable)
    item.drawable->DrawInWorld(ctx);
  else
    item.renderer->Draw(ctx);
}

void DrawPass(RenderContext& ctx) {
  const Color bg = ctx.camera ? ctx.camera->backgroundColor : Color{0, 0, 0, 1};
  SDL_SetRenderDrawColor(ctx.sdl, Channel(bg.r), Channel(bg.g), Channel(bg.b), 255);
  SDL_RenderClear(ctx.sdl);

  static std::vector<Item> world;
  static std::vector<Item> screen;
  world.clear();
  screen.clear();
  for (Renderer* r : Renderer::all()) {
    if (!r->isActiveAndEnabled()) continue;
    Item item;
    item.key = {r->sortingLayer, r->sortingOrder, r->gameObject()->position().z, r->serial()};
    item.renderer = r;
    (r->screenSpace() ? screen : world).push_back(item);
  }
  for (WorldDrawable* d : WorldDrawable::all()) {
    Item item;
    if (!d->InWorld(item.key)) continue;
    item.drawable = d;
    world.push_back(item);
  }
  auto order = [](const Item& a, const Item& b) {
    auto tie = [](const WorldDrawable::SortKey& k) {
      return std::tuple(k.sortingLayer, k.sortingOrder, -k.z, k.serial);
    };
    return tie(a.key) < tie(b.key);
  };
  std::sort(world.begin(), world.end(), order);
  std::sort(screen.begin(), screen.end(), order);
  // From the top down, the interface first: what lies wholly under an opaque rectangle drawn
  // later is left out. The first of the covers is the topmost.
  static std::vector<Rect> covers;
  covers.clear();
  for (size_t i = screen.size(); i-- > 0;) Cull(ctx, covers, screen[i]);
  for (size_t i = world.size(); i-- > 0;) Cull(ctx, covers, world[i]);
  for (const Item& item : world) Draw(ctx, covers, item);
  for (const Item& item : screen) Draw(ctx, covers, item);
  Sprite::DecodeScope::DrawingAt(nullptr);
  ctx.occluders = nullptr;
  ctx.occluderCount = 0;
}
}  // namespace

void RenderFrame(RenderContext& ctx) {
  // Pictures met undecoded are decoded (side by side on the pool), then the frame is drawn again
  // with them; each pass decodes at least the topmost picture it met, so this ends.
  const Vec2 output = ctx.logicalSize * ctx.scale;
  std::vector<std::shared_ptr<const Sprite>> hidden;
  while (true) {
    Sprite::DecodeScope decodes(output.x * output.y / kLargeCoverShare);
    DrawPass(ctx);
    const bool again = decodes.Finish();
    hidden.insert(hidden.end(), decodes.left().begin(), decodes.left().end());
    if (!again) break;
  }
  // What a new opaque screen hid was not waited for; it decodes on the pool from now on, so the
  // frame that screen goes in does not wait for all of it (a picture shown meanwhile is simply
  // in already; the call does nothing while prefetching is off).
  for (const auto& s : hidden) s->Prefetch();
}

void StartPictureDecodes(RenderContext& ctx) {
  // What the frame's first pass would decode: what a large undecoded picture may hide waits.
  const Vec2 output = ctx.logicalSize * ctx.scale;
  Sprite::DecodeScope decodes(output.x * output.y / kLargeCoverShare);
  DrawPass(ctx);
  decodes.Start();
}

}  // namespace engine
