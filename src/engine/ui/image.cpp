#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Image::SetNativeSize() {
  if (!sprite) return;
  RectTransform* rt = rectTransform();
  if (!rt) return;
  rt->anchorMax(rt->anchorMin());
  rt->sizeDelta(sprite->size());
}

bool Image::ComputeQuad(const Rect& rect, Quad& q) const {
  Rect r = rect;
  if (preserveAspect && sprite && sprite->size().x > 0 && sprite->size().y > 0 && r.w > 0 &&
      r.h > 0) {
    const float aspect = sprite->size().x / sprite->size().y;
    if (r.w / r.h > aspect) {
      const float w = r.h * aspect;
      r.x += (r.w - w) / 2;
      r.w = w;
    } else {
      const float h = r.w / aspect;
      r.y += (r.h - h) / 2;
      r.h = h;
    }
  }
  q.local = r;
  q.uvMin = {0, 0};
  q.uvMax = {1, 1};
  if (fillMethod == FillMethod::None) return r.w > 0 && r.h > 0;
  const float f = std::clamp(fillAmount, 0.0f, 1.0f);
  if (f <= 0) return false;
  if (fillMethod == FillMethod::Horizontal) {
    q.local.w = r.w * f;
    if (fillOrigin == kOriginRight) {
      q.local.x = r.x + r.w - q.local.w;
      q.uvMin.x = 1 - f;
    } else {
      q.uvMax.x = f;
    }
  } else {
    q.local.h = r.h * f;
    if (fillOrigin == kOriginTop) {
      q.local.y = r.y + r.h - q.local.h;
      q.uvMin.y = 1 - f;
    } else {
      q.uvMax.y = f;
    }
  }
  return true;
}

bool Image::UprightOutputRect(const RenderContext& ctx, const Affine2& m, const Quad& q,
                              Rect& out) const {
  if (!m.axisAligned() || m.a <= 0 || m.d <= 0) return false;
  out = AlignedOutputRect(ctx, m, q.local);
  return out.w >= 0.01f && out.h >= 0.01f;
}

bool Image::OutputBounds(const RenderContext& ctx, const Affine2& m, const Rect& local,
                         Rect& out) const {
  Quad q;
  if (!sprite || !ComputeQuad(local, q)) return false;
  const Vec2 c[4] = {ctx.ScreenToOutput(m.Apply({q.local.x, q.local.y})),
                     ctx.ScreenToOutput(m.Apply({q.local.x + q.local.w, q.local.y})),
                     ctx.ScreenToOutput(m.Apply({q.local.x + q.local.w, q.local.y + q.local.h})),
                     ctx.ScreenToOutput(m.Apply({q.local.x, q.local.y + q.local.h}))};
  const Rect b = Rect::Bounding(c, 4);
  // A pixel past every side, for the edges' rounding.
  out = {b.x - 1, b.y - 1, b.w + 2, b.h + 2};
  return std::isfinite(out.x) && std::isfinite(out.y) && std::isfinite(out.w) &&
         std::isfinite(out.h);
}

bool Image::OpaqueOutputRect(RenderContext& ctx, const Affine2& m, const Rect& local, Rect& out) {
  if (!sprite || material || fillMethod != FillMethod::None || !sprite->ready()) return false;
  if (drawColor().a < 254.5f / 255) return false;
  Quad q;
  Rect dst;
  if (!ComputeQuad(local, q) || !UprightOutputRect(ctx, m, q, dst)) return false;
  // A picture that cannot be drawn covers nothing.
  if (!sprite->TextureFor(ctx.sdl)) return false;
  return sprite->OpaqueOutputRect(dst, out);
}

namespace {
// Whether every edge of `r` lies on a whole output pixel, where pieces of it meet without a seam.
bool OnWholePixels(const Rect& r) {
  auto whole = [](float v) { return std::abs(v - std::round(v)) < 1e-3f; };
  return whole(r.x) && whole(r.y) && whole(r.x + r.w) && whole(r.y + r.h);
}

// The part of `a` inside `b` (empty when they do not meet).
Rect Overlap(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return x1 > x0 && y1 > y0 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}
}  // namespace

void Image::Render(RenderContext& ctx, const Affine2& m, const Rect& local) {
  if (!sprite) return;
  Quad quad;
  if (!ComputeQuad(local, quad)) return;
  SDL_Texture* texture = sprite->TextureFor(ctx.sdl);
  if (!texture) return;

  // A plain rectangle of one colour (the dim under a panel, a fade) is filled, not copied from
  // the white picture: the same pixels at a fraction of the cost. Around the largest opaque
  // cover that lies over it, it is filled in up to four bands; the colour is the same
  // everywhere, so the pixels are too.
  Rect dst;
  if (!material && sprite == WhiteSprite() && quad.uvMin == Vec2{0, 0} &&
      quad.uvMax == Vec2{1, 1} && UprightOutputRect(ctx, m, quad, dst) && dst.w >= 1 &&
      dst.h >= 1) {
    const Color tint = drawColor();
    Rect hole;
    if (OnWholePixels(dst))
      for (int i = 0; i < ctx.occluderCount; ++i) {
        const Rect o = Overlap(dst, ctx.occluders[i]);
        if (o.w * o.h > hole.w * hole.h) hole = o;
      }
    if (hole.w <= 0) return FillOutputRect(ctx, dst, tint);
    const float right = dst.x + dst.w, bottom = dst.y + dst.h;
    const float holeRight = hole.x + hole.w, holeBottom = hole.y + hole.h;
    FillOutputRect(ctx, {dst.x, dst.y, dst.w, hole.y - dst.y}, tint);
    FillOutputRect(ctx, {dst.x, holeBottom, dst.w, bottom - holeBottom}, tint);
    FillOutputRect(ctx, {dst.x, hole.y, hole.x - dst.x, hole.h}, tint);
    FillOutputRect(ctx, {holeRight, hole.y, right - holeRight, hole.h}, tint);
    return;
  }

  UIQuad q;
  q.texture = texture;
  q.m = m;
  q.local = quad.local;
  q.uvMin = quad.uvMin;
  q.uvMax = quad.uvMax;
  q.tint = drawColor();
  DrawWithMaterial(ctx, q);
}

}  // namespace engine
