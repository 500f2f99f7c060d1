/*
 * Lays out a tree of interface objects, ranks its graphics and draws them. One recursive walk does
 * the layout and ranking, and given a context also lists each graphic to draw with its matrix,
 * rectangle and clip. That list is culled from last to first, then drawn from first to last.
 * `CullPieces` can list and cull ahead and set `listed_`, which `Draw` uses up; without it `Draw`
 * goes through all the steps itself. Canvases register in a shared list when constructed, and
 * `RefreshAll` picks and ranks them from there.
 */
#include "engine/ui/canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
// The list is built on the first call, so a canvas can register whatever the order of static
// initialisation.
std::vector<Canvas*>& Canvases() {
  static std::vector<Canvas*> list;
  return list;
}

// Ranks of press targets: each canvas that draws itself gets its own band, above the world's.
constexpr double kRankBand = 1e7;

// What the pass needs of one object, found with one cast per behaviour.
struct Scan {
  RectTransform* rt = nullptr;
  ContentSizeFitter* fitter = nullptr;
  GridLayoutGroup* grid = nullptr;
  bool mask = false;
  bool sortsAlone = false;  // a nested canvas that draws itself
  Graphic* graphics[4] = {};
  int graphicCount = 0;
  // Set when a fifth enabled graphic turns up; `Walk` then goes over the behaviours again for
  // those past the array.
  bool moreGraphics = false;
};

Scan ScanObject(GameObject* o, const Canvas* self) {
  Scan s;
  for (auto& owned : o->behaviours()) {
    Behaviour* b = owned.get();
    if (auto* ui = As<UIBehaviour>(b)) {
      switch (ui->uiKind()) {
        case UIBehaviour::Kind::RectTransform:
          // Taken even when disabled, unlike the graphics, layouts, fitters and masks below.
          s.rt = static_cast<RectTransform*>(ui);
          break;
        case UIBehaviour::Kind::Graphic:
          if (!b->enabled()) break;
          if (s.graphicCount < 4)
            s.graphics[s.graphicCount++] = static_cast<Graphic*>(ui);
          else
            s.moreGraphics = true;
          break;
        case UIBehaviour::Kind::Layout:
          if (b->enabled()) s.grid = static_cast<GridLayoutGroup*>(ui);
          break;
        case UIBehaviour::Kind::Fitter:
          if (b->enabled()) s.fitter = static_cast<ContentSizeFitter*>(ui);
          break;
        case UIBehaviour::Kind::Mask:
          if (b->enabled()) s.mask = true;
          break;
        case UIBehaviour::Kind::Other:
          break;
      }
    } else if (b != self) {
      // A disabled canvas does not count, so its subtree is walked as part of the canvas above.
      if (auto* c = As<Canvas>(b); c && c->overrideSorting && c->enabled())
        s.sortsAlone = true;
    }
  }
  return s;
}

// All four corners are mapped, since the matrix may turn the rectangle. Edges round outwards to
// whole pixels: 10.2 to 20.6 becomes x 10, width 11.
SDL_Rect OutputPixelBounds(const RenderContext& ctx, const Affine2& m, const Rect& r) {
  const Vec2 c[4] = {ctx.ScreenToOutput(m.Apply({r.x, r.y})),
                     ctx.ScreenToOutput(m.Apply({r.x + r.w, r.y})),
                     ctx.ScreenToOutput(m.Apply({r.x + r.w, r.y + r.h})),
                     ctx.ScreenToOutput(m.Apply({r.x, r.y + r.h}))};
  const Rect b = Rect::Bounding(c, 4);
  const int ix = int(std::floor(b.x)), iy = int(std::floor(b.y));
  return {ix, iy, int(std::ceil(b.x + b.w)) - ix, int(std::ceil(b.y + b.h)) - iy};
}
}  // namespace

Canvas::Canvas() {
  Canvases().push_back(this);
}
Canvas::~Canvas() {
  std::erase(Canvases(), this);
}
const std::vector<Canvas*>& Canvas::all() {
  return Canvases();
}

Canvas* Canvas::Of(const GameObject* o) {
  for (const GameObject* p = o; p; p = p->parent())
    if (Canvas* c = p->GetComponent<Canvas>()) return c;
  return nullptr;
}

// A canvas above counts even when it is disabled. Without an object the canvas passes for a root.
bool Canvas::isRootCanvas() const {
  if (!gameObject()) return true;
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (p->GetComponent<Canvas>()) return false;
  return true;
}

bool Canvas::drawsItself() const {
  return overrideSorting || isRootCanvas();
}

Rect Canvas::rect() const {
  if (isRootCanvas()) {
    const Vec2 s = Engine::Get().screenSize();
    // Centred on the origin: a 1920 by 1080 screen gives {-960, -540, 1920, 1080}.
    return {-s.x / 2, -s.y / 2, s.x, s.y};
  }
  RectTransform* rt = RectTransform::Of(gameObject());
  return rt ? rt->rect() : Rect{};
}

void Canvas::Awake() {
  Place();
}

void Canvas::Place() {
  GameObject* o = gameObject();
  if (!o || !isRootCanvas()) return;
  const Vec2 s = Engine::Get().screenSize();
  o->localRotation(0);
  o->localScale(Vec3::One());
  o->position({s.x / 2, s.y / 2, 0});
}

void Canvas::Walk(GameObject* o, const Affine2& pm, const Rect& pr, RenderContext* ctx,
                  const Clip& clip) {
  if (!o->activeSelf()) return;
  const bool self = o == gameObject();
  Scan s = ScanObject(o, this);
  // The nested canvas walks this subtree in its own pass; going on here would list its graphics
  // twice.
  if (s.sortsAlone && !self) return;

  Rect r{};
  Affine2 m;
  if (self) {
    r = pr;
    m = pm;
  } else {
    if (s.rt) {
      // The fitter changes the size delta, so it must run before the rectangle is resolved from
      // it. An object with no rect transform keeps an empty rectangle at its origin.
      if (s.fitter) s.fitter->FitIn(*s.rt, pr);
      r = s.rt->ResolveIn(pr);
    }
    m = pm * Affine2::Local(*o);
  }

  Clip inner = clip;
  if (s.mask && ctx) {
    const SDL_Rect mine = OutputPixelBounds(*ctx, m, r);
    if (clip.on) {
      SDL_Rect both{};
      // Masks that do not overlap leave an explicit empty clip, which the `visible` test below
      // relies on.
      if (!SDL_IntersectRect(&clip.rect, &mine, &both)) both = {0, 0, 0, 0};
      inner.rect = both;
    } else {
      inner.rect = mine;
    }
    inner.on = true;
  }
  // An empty clip stops graphics from being listed, but layout and ranking still go on through the
  // subtree.
  const bool visible = !(inner.on && (inner.rect.w <= 0 || inner.rect.h <= 0));

  // Runs before the children are walked, so they resolve against what the grid has set.
  if (s.grid) s.grid->LayoutIn(r);

  auto drawGraphic = [&](Graphic* g) {
    // Assigned before the early return, so graphics that are not drawn are ranked too. The third
    // graphic of the canvas ranked 2 gets 2 * 1e7 + 3 = 20000003.
    g->drawOrder_ = rank_ * kRankBand + ++counter_;
    if (!ctx || !visible || g->widgetHidden_) return;
    g->WillDraw();
    Listed& d = draws_.emplace_back();
    d.graphic = g;
    d.m = m;
    d.rect = r;
    d.clip = inner;
  };
  for (int i = 0; i < s.graphicCount; ++i) drawGraphic(s.graphics[i]);
  if (s.moreGraphics) {
    int seen = 0;
    for (auto& owned : o->behaviours()) {
      auto* g = As<Graphic>(owned.get());
      // Counts enabled graphics in the same order as the scan, so the first four, already handled,
      // are skipped.
      if (g && g->enabled() && ++seen > 4) drawGraphic(g);
    }
  }

  for (auto& child : o->children()) Walk(child.get(), m, r, ctx, inner);
}

void Canvas::CullListed(RenderContext& ctx, std::vector<Rect>& covers) {
  // From the top down: what lies off the output or wholly under an opaque graphic drawn later
  // (here or on a canvas above) is left out, and a plain rectangle under one is drawn around it.
  for (size_t i = draws_.size(); i-- > 0;) {
    Listed& d = draws_[i];
    // Taken before this graphic adds its own cover, so it counts only what is drawn later. Covers
    // are only appended, which keeps the count valid for `DrawListed`; the pointer is fetched
    // again each turn because a push may move the storage.
    d.covers = int(covers.size());
    ctx.occluders = covers.data();
    ctx.occluderCount = d.covers;
    d.bounded = d.graphic->OutputBounds(ctx, d.m, d.rect, d.bounds);
    // Off the output, or wholly under what is drawn later, it does not show.
    if (d.bounded && (!ctx.ClipToOutput(d.bounds) || ctx.Hidden(d.bounds))) {
      d.hidden = true;
      continue;
    }
    Rect r;
    if (!d.graphic->OpaqueOutputRect(ctx, d.m, d.rect, r)) continue;
    if (d.clip.on) {
      // Only what the clip lets through is covered.
      const float x0 = std::max(r.x, float(d.clip.rect.x));
      const float y0 = std::max(r.y, float(d.clip.rect.y));
      const float x1 = std::min(r.x + r.w, float(d.clip.rect.x + d.clip.rect.w));
      const float y1 = std::min(r.y + r.h, float(d.clip.rect.y + d.clip.rect.h));
      if (x1 <= x0 || y1 <= y0) continue;
      r = {x0, y0, x1 - x0, y1 - y0};
    }
    if (ctx.LargeCover(r)) covers.push_back(r);
  }
  ctx.occluders = nullptr;
  ctx.occluderCount = 0;
}

void Canvas::DrawListed(RenderContext& ctx, const Rect* covers) {
  const Clip* current = nullptr;
  for (Listed& d : draws_) {
    if (d.hidden) continue;
    // The clip is set only when it differs from the last one drawn with. The first graphic drawn
    // always sets it, as nothing is known of the renderer's state.
    if (!current || current->on != d.clip.on ||
        (d.clip.on && !SDL_RectEquals(&current->rect, &d.clip.rect))) {
      SDL_RenderSetClipRect(ctx.sdl, d.clip.on ? &d.clip.rect : nullptr);
      current = &d.clip;
    }
    ctx.occluders = covers;
    ctx.occluderCount = d.covers;
    Sprite::DecodeScope::DrawingAt(d.bounded ? &d.bounds : nullptr);
    d.graphic->Render(ctx, d.m, d.rect);
  }
  Sprite::DecodeScope::DrawingAt(nullptr);
  if (current && current->on) SDL_RenderSetClipRect(ctx.sdl, nullptr);
  ctx.occluders = nullptr;
  ctx.occluderCount = 0;
  draws_.clear();
}

void Canvas::List(RenderContext* ctx) {
  GameObject* o = gameObject();
  // A fresh list replaces one not yet drawn. With a null context the walk lists nothing, so
  // `listed_` stays false and a later `Draw` lists again.
  listed_ = false;
  draws_.clear();
  if (!o) return;
  // Must come before `Affine2::World` reads the object's transform.
  Place();
  counter_ = 0;
  Walk(o, Affine2::World(*o), rect(), ctx, Clip{});
  listed_ = ctx != nullptr;
}

bool Canvas::CullPieces(RenderContext& ctx, std::vector<Rect>& covers) {
  if (!drawsItself()) return true;
  List(&ctx);
  CullListed(ctx, covers);
  return true;
}

void Canvas::Refresh() {
  List(nullptr);
}

void Canvas::Draw(RenderContext& ctx) {
  if (!drawsItself()) return;
  if (listed_) {
    // Listed and culled by the frame's cover pass, which left `ctx.occluders` on its covers.
    listed_ = false;
    // The pointer is passed by value, so `DrawListed` can overwrite and clear `ctx.occluders` as
    // it goes.
    DrawListed(ctx, ctx.occluders);
    return;
  }
  // Drawn on its own: culled against its own graphics only.
  static std::vector<Rect> covers;
  covers.clear();
  List(&ctx);
  CullListed(ctx, covers);
  listed_ = false;
  DrawListed(ctx, covers.data());
}

void Canvas::RefreshAll() {
  static std::vector<Canvas*> list;
  list.clear();
  for (Canvas* c : Canvases())
    if (c->isActiveAndEnabled() && c->drawsItself()) list.push_back(c);
  // Ties in layer and order fall back to the serial, which keeps the ranking steady between
  // passes. Ranks start at 1, so the lowest canvas begins just above 1e7.
  std::sort(list.begin(), list.end(), [](Canvas* a, Canvas* b) {
    return std::tuple(a->sortingLayer, a->sortingOrder, a->serial()) <
           std::tuple(b->sortingLayer, b->sortingOrder, b->serial());
  });
  for (size_t i = 0; i < list.size(); ++i) {
    list[i]->rank_ = double(i + 1);
    list[i]->List(nullptr);
  }
}

}  // namespace engine
