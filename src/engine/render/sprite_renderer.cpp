#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace engine {

void SpriteRenderer::Draw(RenderContext& ctx) {
  if (material) {
    if (const auto* drawer = Material::FindDrawer(material->shader())) {
      (*drawer)(ctx, *this, *material);
      return;
    }
  }
  Sprite* s = sprite ? sprite.get() : (material ? material->mainTexture.get() : nullptr);
  if (!s) return;
  const GameObject* o = gameObject();
  const Vec3 scale = o->lossyScale();
  const Color tint = material ? color * material->color : color;
  ctx.DrawSpriteWorld(*s, o->position(), o->rotation(), {scale.x, scale.y}, tint, flipX, flipY);
}

namespace {
// The sprite's rectangle in output pixels, flips included, when it is not turned (the camera
// never turns).
bool OutputRect(const RenderContext& ctx, const SpriteRenderer& r, const Sprite& s, Rect& out) {
  const GameObject* o = r.gameObject();
  if (o->rotation() != 0) return false;
  const Vec3 p = o->position();
  const Vec3 scale = o->lossyScale();
  const float w = s.worldSize().x * scale.x * (r.flipX ? -1 : 1);
  const float h = s.worldSize().y * scale.y * (r.flipY ? -1 : 1);
  const float x0 = p.x - w * s.pivot().x, y0 = p.y - h * s.pivot().y;
  const Vec2 a = ctx.WorldToOutput({x0, y0, p.z}), b = ctx.WorldToOutput({x0 + w, y0 + h, p.z});
  out = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  return std::isfinite(out.x) && std::isfinite(out.y) && std::isfinite(out.w) &&
         std::isfinite(out.h);
}
}  // namespace

bool SpriteRenderer::OutputBounds(const RenderContext& ctx, Rect& out) const {
  Sprite* s = sprite ? sprite.get() : (material ? material->mainTexture.get() : nullptr);
  if (!s || !OutputRect(ctx, *this, *s, out)) return false;
  // Drawers push a cell's outline half a pixel out and round tile edges to whole pixels.
  out = {out.x - 2, out.y - 2, out.w + 4, out.h + 4};
  return true;
}

bool SpriteRenderer::OpaqueOutputRect(RenderContext& ctx, Rect& opaque) {
  // Only a plain copy of the whole picture: drawers cut, shade or fade it their own ways.
  if (material && Material::FindDrawer(material->shader())) return false;
  Sprite* s = sprite ? sprite.get() : (material ? material->mainTexture.get() : nullptr);
  const Color tint = material ? color * material->color : color;
  if (!s || tint.a < 254.5f / 255 || flipY || !s->ready()) return false;
  if (gameObject()->lossyScale().y < 0) return false;
  Rect r;
  if (!OutputRect(ctx, *this, *s, r)) return false;
  // A picture that cannot be drawn covers nothing.
  if (!s->TextureFor(ctx.sdl)) return false;
  return s->OpaqueOutputRect(r, opaque);
}

Rect SpriteRenderer::worldBounds() const {
  Sprite* s = sprite ? sprite.get() : (material ? material->mainTexture.get() : nullptr);
  const GameObject* o = gameObject();
  const Vec3 p = o->position();
  if (!s) return {p.x, p.y, 0, 0};
  const Vec3 sc = o->lossyScale();
  const Vec2 size{s->worldSize().x * std::abs(sc.x), s->worldSize().y * std::abs(sc.y)};
  return {p.x - s->pivot().x * size.x, p.y - s->pivot().y * size.y, size.x, size.y};
}

bool SpriteRenderer::ScreenRect(Rect& out) const {
  const Camera* cam = Camera::main();
  if (!cam) return false;
  const Rect w = worldBounds();
  const Vec2 a = cam->WorldToScreenPoint({w.x, w.y, 0});
  const Vec2 b = cam->WorldToScreenPoint({w.x + w.w, w.y + w.h, 0});
  out = {a.x, a.y, b.x - a.x, b.y - a.y};
  return true;
}

double SpriteRenderer::drawOrder() const {
  // World sprites sit below the interface; among themselves they rank as they are drawn.
  return sortingLayer * 1e6 + sortingOrder - 1e12;
}

}  // namespace engine
