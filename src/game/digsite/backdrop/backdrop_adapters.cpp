/*
 * Turns the scene objects set on each adapter into references on its component, then passes the
 * entity to the base adapter's Add.
 */
#include "game/digsite/backdrop/backdrop_adapters.h"

#include <memory>

#include "engine/render/sprite_renderer.h"

namespace drelmoor {
namespace {

// The sprite renderer on each object that has one.
std::vector<engine::Ref<engine::SpriteRenderer>> RenderersOn(
    const std::vector<engine::ObjectRef>& objects) {
  std::vector<engine::Ref<engine::SpriteRenderer>> out;
  // Objects without a renderer are skipped, so indices can shift: if the second of three has none,
  // the third lands at index 1.
  for (const engine::ObjectRef& o : objects)
    if (engine::GameObject* obj = o.get())
      if (auto* r = obj->GetComponent<engine::SpriteRenderer>()) out.emplace_back(r);
  return out;
}

engine::Ref<engine::SpriteRenderer> RendererOn(const engine::ObjectRef& o) {
  engine::GameObject* obj = o.get();
  return engine::Ref<engine::SpriteRenderer>(obj ? obj->GetComponent<engine::SpriteRenderer>()
                                                 : nullptr);
}

}  // namespace

void BGUIAdapter::Add(const EntityPtr& entity) {
  if (!value) value = std::make_shared<BGUI>();
  // A set object that has no renderer still overwrites the field, with a null reference.
  if (sky) value->sky = RendererOn(sky);
  if (!bg.empty()) value->bg = RenderersOn(bg);
  CmpAdapter<BGUI>::Add(entity);
}

void GrassUIAdapter::Add(const EntityPtr& entity) {
  if (!value) value = std::make_shared<GrassUI>();
  // Kept as an object, since GrassUI::active switches the whole piece on and off.
  if (center) value->center = center;
  if (left) value->left = RendererOn(left);
  if (right) value->right = RendererOn(right);
  if (!alls.empty()) value->alls = RenderersOn(alls);
  CmpAdapter<GrassUI>::Add(entity);
}

}  // namespace drelmoor
