#include "engine/render/sprite_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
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
