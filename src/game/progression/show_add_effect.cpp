/*
 * Places a new effect entity just off the main camera's position. The template and the camera are
 * both looked up before the entity is made, so a missing one leaves nothing half-built in the
 * world. The position is worked out in world space and converted to the parent's space when the
 * effect is synced locally.
 */
#include "game/progression/show_add_effect.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "framework/scene_camera.h"
#include "framework/world.h"
#include "framework/world_ex.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor {
namespace {

// Prefers the camera set on global entity 0 and falls back to the engine's own main camera, which
// may be null.
engine::Camera* MainCamera(const World& world) {
  if (EntityPtr g = world.GetGlobal(0))
    if (auto camera = g->Get<SceneCamera>())
      if (engine::Camera* main = camera->main.get()) return main;
  return engine::Camera::main();
}

}  // namespace

void ShowAddEffect::Execute() {
  World& w = *world();
  const engine::Template* prefab = engine::Engine::Get().resources().LoadTemplate(kEffectTemplate);
  if (!prefab) {
    engine::Log(std::string("ShowAddEffect: no effect template \"") + kEffectTemplate + "\"");
    return;
  }
  engine::Camera* camera = MainCamera(w);
  if (!camera) {
    engine::Log("ShowAddEffect: no camera to show the effect in front of");
    return;
  }
  // The step of 1 is along the world's z axis, whichever way the camera is turned.
  const engine::Vec3 at = camera->gameObject()->position() + engine::Vec3{0, 0, 1};
  EntityPtr effect = WorldEx::AddEntity(w, *prefab);
  auto shown = effect->Get<RenderdObject>();
  engine::GameObject* obj = shown ? shown->value.get() : nullptr;
  if (!obj) {
    engine::Log("ShowAddEffect: the effect has no scene object to place");
    return;
  }
  // An effect whose position the sync copies is placed through it; any other one directly.
  if (auto position = effect->Get<Position>())
    position->value =
        shown->useLocal && obj->parent() ? obj->parent()->InverseTransformPoint(at) : at;
  else
    obj->position(at);
}

}  // namespace drelmoor
