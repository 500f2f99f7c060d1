/*
 * Places a graphic on the logical screen, either through its canvas or through the camera, and
 * sends its quads to a shader's registered drawer or to DrawQuad. For a graphic in the world,
 * InWorld decides whether it shows and gives its sort key, then DrawInWorld builds the matrix with
 * WorldToScreen and hands it to the subclass's Render. The rect transform these steps share is
 * looked up on first use and remembered.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <map>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
std::map<std::string, Graphic::MaterialDrawer>& Drawers() {
  // Built on first use, so a drawer can be registered even while other static objects are still
  // being set up.
  static std::map<std::string, Graphic::MaterialDrawer> drawers;
  return drawers;
}
}  // namespace

void Graphic::RegisterMaterialDrawer(const std::string& shader, MaterialDrawer drawer) {
  Drawers()[shader] = std::move(drawer);
}

std::shared_ptr<Sprite> Graphic::WhiteSprite() {
  // One sprite is shared by all callers because Image::Render compares pointers with it to
  // recognise a plain rectangle.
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
  if (!rt) return false;
  if (canvas()) return rt->ScreenRect(out);
  const Camera* cam = Camera::main();
  if (!cam || !gameObject()) return false;
  const Affine2 m = WorldToScreen(cam);
  const Rect r = rt->rect();
  // All four corners are mapped because the object may be rotated; the result is then the upright
  // box around it, larger than the graphic itself.
  const Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}),
                     m.Apply({r.x + r.w, r.y + r.h}), m.Apply({r.x, r.y + r.h})};
  out = Rect::Bounding(c, 4);
  return true;
}

bool Graphic::InWorld(SortKey& key) const {
  if (!enabled() || widgetHidden_) return false;
  const GameObject* o = gameObject();
  if (!o) return false;
  // An inactive ancestor hides it: a cheap walk that settles most interface graphics, those of
  // the screens not showing.
  const GameObject* root = o;
  // When the walk ends, root is the topmost ancestor, which the canvas checks below rely on.
  for (const GameObject* p = o; p; p = p->parent()) {
    if (!p->activeSelf()) return false;
    root = p;
  }
  // A canvas above takes it into the interface. The canvas is nearly always the root, so that is
  // looked at first.
  auto hasCanvas = [](const GameObject* p) {
    for (const auto& b : p->behaviours())
      if (As<Canvas>(b.get())) return true;
    return false;
  };
  if (hasCanvas(root)) return false;
  for (const GameObject* p = o; p != root; p = p->parent())
    if (hasCanvas(p)) return false;
  key = {sortingLayer, sortingOrder, o->position().z, serial()};
  return true;
}

Affine2 Graphic::WorldToScreen(const Camera* camera) const {
  constexpr float kUnitsPerPixel = 1 / Sprite::kPixelsPerUnit;
  const Affine2 object =
      Affine2::World(*gameObject()) * Affine2{kUnitsPerPixel, 0, 0, kUnitsPerPixel, 0, 0};
  // The camera is orthographic and unrotated: three points give its affine map.
  auto toScreen = [&](Vec2 w) {
    return camera ? camera->WorldToScreenPoint({w.x, w.y, 0}) : w * Sprite::kPixelsPerUnit;
  };
  // The images of the unit axes, less that of the origin, are the matrix columns. With no camera
  // and 100 pixels per unit, they give a scale of 100, which cancels the 1/100 in the object's
  // matrix: x = 50 in an unscaled object at the world origin lands at 50 logical pixels.
  const Vec2 o = toScreen({0, 0}), ex = toScreen({1, 0}), ey = toScreen({0, 1});
  const Affine2 view{ex.x - o.x, ey.x - o.x, ex.y - o.y, ey.y - o.y, o.x, o.y};
  return view * object;
}

void Graphic::DrawInWorld(RenderContext& ctx) {
  RectTransform* rt = FindRect();
  if (!rt) return;
  Render(ctx, WorldToScreen(ctx.camera), rt->rect());
}

bool Graphic::Contains(Vec2 p) const {
  RectTransform* rt = FindRect();
  if (!rt || widgetHidden_ || !canvas()) return false;
  rt->Resolve();
  // The point is taken into the object's space, so a rotated graphic is tested against its real
  // rectangle and not the box around it.
  const Vec3 local = gameObject()->InverseTransformPoint({p.x, p.y, 0});
  if (!rt->rect().Contains(local.xy())) return false;
  return !RectMask2D::ClipsOut(gameObject(), p);
}

void Graphic::DrawWithMaterial(RenderContext& ctx, const UIQuad& q) const {
  if (material) {
    // A registered drawer replaces the default quad entirely and has to apply the material's
    // colour itself, as q.tint leaves it out.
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
