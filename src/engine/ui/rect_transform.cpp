/*
 * Derives an object's rectangle from its parent's and shifts the object when its anchor reference
 * point moves. The size is not stored: rect() climbs the parents, up to a root canvas if there is
 * one, while lastReference_ remembers the reference point that localPosition was made for.
 * Resolve() brings the two in line, so anchoredPosition and ScreenRect call it before they use the
 * position. The layout setters go through Change(), which puts the anchored position back and then
 * resolves the children.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_draw.h"

namespace engine {

RectTransform* RectTransform::Of(const GameObject* o) {
  return o ? o->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::RectOf(const GameObject* o) {
  if (!o) return {};
  if (Canvas* c = o->GetComponent<Canvas>(); c && c->isRootCanvas()) return c->rect();
  if (RectTransform* rt = Of(o)) return rt->rect();
  return {};
}

// Anchors 0 and 1 in a parent 300 wide with a sizeDelta of -20 give w = -20 + 300 = 280, and a
// pivot of 0.5 puts the left edge at -140.
Rect RectTransform::RectIn(const Rect& p) const {
  const float w = sizeDelta_.x + (anchorMax_.x - anchorMin_.x) * p.w;
  const float h = sizeDelta_.y + (anchorMax_.y - anchorMin_.y) * p.h;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

// The pivot picks a point between the two anchor points. A parent from -150 to 150 with anchors 0
// and 1 and pivot 0.5 gives lo -150, hi 150 and a reference of 0.
Vec2 RectTransform::ReferenceIn(const Rect& p) const {
  const Vec2 lo{p.x + anchorMin_.x * p.w, p.y + anchorMin_.y * p.h};
  const Vec2 hi{p.x + anchorMax_.x * p.w, p.y + anchorMax_.y * p.h};
  return {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
}

Rect RectTransform::ResolveIn(const Rect& parentRect) const {
  GameObject* o = gameObject();
  const Vec2 ref = ReferenceIn(parentRect);
  if (!resolved_ || lastParent_ != o->parent()) {
    // First layout, or a new parent: the object stays where it is and its anchoredPosition is
    // read anew from there.
    resolved_ = true;
    lastParent_ = o->parent();
    lastReference_ = ref;
  } else if (!(ref == lastReference_)) {
    // With both anchors at the right edge, a centred parent growing from 300 to 400 wide moves the
    // reference from 150 to 200, and the object follows by 50.
    Vec3 p = o->localPosition();
    p.x += ref.x - lastReference_.x;
    p.y += ref.y - lastReference_.y;
    o->localPosition(p);
    lastReference_ = ref;
  }
  return RectIn(parentRect);
}

namespace {
// A root canvas places itself on the screen; its rect transform, if it has one, follows it.
bool OnRootCanvas(const GameObject* o) {
  Canvas* c = o->GetComponent<Canvas>();
  return c && c->isRootCanvas();
}
}  // namespace

void RectTransform::Resolve() const {
  if (!gameObject() || OnRootCanvas(gameObject())) return;
  ResolveIn(RectOf(gameObject()->parent()));
}

void RectTransform::ResolveSubtree() const {
  Resolve();
  for (auto& c : gameObject()->children())
    if (RectTransform* rt = Of(c.get())) rt->ResolveSubtree();
}

Rect RectTransform::rect() const {
  if (!gameObject()) return {};
  if (OnRootCanvas(gameObject())) return RectOf(gameObject());
  return RectIn(RectOf(gameObject()->parent()));
}

Vec2 RectTransform::size() const {
  const Rect r = rect();
  return {r.w, r.h};
}

Vec2 RectTransform::anchoredPosition() const {
  if (!gameObject()) return {};
  Resolve();
  const Vec3 p = gameObject()->localPosition();
  return {p.x - lastReference_.x, p.y - lastReference_.y};
}

void RectTransform::anchoredPosition(Vec2 v) {
  if (!gameObject()) return;
  Resolve();
  Vec3 p = gameObject()->localPosition();
  p.x = lastReference_.x + v.x;
  p.y = lastReference_.y + v.y;
  gameObject()->localPosition(p);
}

template <class Fn>
void RectTransform::Change(Fn fn) {
  if (!gameObject()) {
    fn();
    return;
  }
  // Read before the change, while the old reference point still applies.
  const Vec2 kept = anchoredPosition();
  fn();
  // Makes the next Resolve adopt the new reference without shifting the object; the write below
  // then places it `kept` away from there.
  resolved_ = false;
  anchoredPosition(kept);
  for (auto& c : gameObject()->children())
    if (RectTransform* rt = Of(c.get())) rt->ResolveSubtree();
}

void RectTransform::anchorMin(Vec2 v) {
  if (v == anchorMin_) return;
  Change([&] { anchorMin_ = v; });
}
void RectTransform::anchorMax(Vec2 v) {
  if (v == anchorMax_) return;
  Change([&] { anchorMax_ = v; });
}
void RectTransform::pivot(Vec2 v) {
  if (v == pivot_) return;
  Change([&] { pivot_ = v; });
}
void RectTransform::sizeDelta(Vec2 v) {
  if (v == sizeDelta_) return;
  Change([&] { sizeDelta_ = v; });
}

void RectTransform::Set(Vec2 aMin, Vec2 aMax, Vec2 pv, Vec2 size, Vec2 pos) {
  Change([&] {
    anchorMin_ = aMin;
    anchorMax_ = aMax;
    pivot_ = pv;
    sizeDelta_ = size;
  });
  // Comes last because Change has just restored the old anchored position.
  anchoredPosition(pos);
}

void RectTransform::SetSize(Vec2 s) {
  const Rect p = gameObject() ? RectOf(gameObject()->parent()) : Rect{};
  // The inverse of RectIn: a wanted width of 280 with anchors spanning a parent 300 wide stores
  // -20.
  sizeDelta({s.x - (anchorMax_.x - anchorMin_.x) * p.w, s.y - (anchorMax_.y - anchorMin_.y) * p.h});
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
  const Rect r = rect();
  const Affine2 m = Affine2::World(*gameObject());
  out[0] = m.Apply({r.x, r.y});
  out[1] = m.Apply({r.x + r.w, r.y});
  out[2] = m.Apply({r.x + r.w, r.y + r.h});
  out[3] = m.Apply({r.x, r.y + r.h});
}

bool RectTransform::ScreenRect(Rect& out) const {
  if (!gameObject() || !Canvas::Of(gameObject())) return false;
  // The corners come from the world transform, so a pending shift has to be applied first.
  Resolve();
  Vec2 c[4];
  GetWorldCorners(c);
  out = Rect::Bounding(c, 4);
  return true;
}

}  // namespace engine
