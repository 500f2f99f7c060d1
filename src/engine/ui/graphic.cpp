#include "engine/ui/graphic.h"

#include <algorithm>
#include <map>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
std::map<std::string, Graphic::MaterialDrawer>& Drawers() {
  static std::map<std::string, Graphic::MaterialDrawer> drawers;
  return drawers;
}
}  // namespace

void Graphic::RegisterMaterialDrawer(const std::string& shader, MaterialDrawer drawer) {
  Drawers()[shader] = std::move(drawer);
}

std::shared_ptr<Sprite> Graphic::WhiteSprite() {
  static std::shared_ptr<Sprite> white = Sprite::Solid("UI/White", 4, 4, Color{1, 1, 1, 1});
  return white;
}

RectTransform* Graphic::FindRect() const {
  // Behaviours stay on their object for its whole life, so the pointer stays good once found.
  if (!rect_ && gameObject()) rect_ = gameObject()->GetComponent<RectTransform>();
  return rect_;
}

RectTransform* Graphic::rectTransform() {
  if (!FindRect() && gameObject()) rect_ = gameObject()->AddComponent<RectTransform>();
  return rect_;
}

void Graphic::Awake() {
  rectTransform();
}

Canvas* Graphic::canvas() const {
  return Canvas::Of(gameObject());
}

bool Graphic::ScreenRect(Rect& out) const {
  RectTransform* rt = FindRect();
  return rt && rt->ScreenRect(out);
}

bool Graphic::Contains(Vec2 p) const {
  RectTransform* rt = FindRect();
  if (!rt || widgetHidden_ || !canvas()) return false;
  rt->Resolve();
  const Vec3 local = gameObject()->InverseTransformPoint({p.x, p.y, 0});
  if (!rt->rect().Contains(local.xy())) return false;
  return !RectMask2D::ClipsOut(gameObject(), p);
}

void Graphic::DrawWithMaterial(RenderContext& ctx, const UIQuad& q) const {
  if (material) {
    auto it = Drawers().find(material->shader());
    if (it != Drawers().end()) {
      it->second(ctx, *this, *material, q);
      return;
    }
    DrawQuad(ctx, q.texture, q.m, q.local, q.uvMin, q.uvMax, q.tint * material->color);
    return;
  }
  DrawQuad(ctx, q.texture, q.m, q.local, q.uvMin, q.uvMax, q.tint);
}

}  // namespace engine
