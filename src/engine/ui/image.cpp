#include "engine/ui/image.h"

#include <algorithm>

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

void Image::Render(RenderContext& ctx, const Affine2& m, const Rect& local) {
  if (!sprite) return;
  Quad quad;
  if (!ComputeQuad(local, quad)) return;
  SDL_Texture* texture = sprite->TextureFor(ctx.sdl);
  if (!texture) return;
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
