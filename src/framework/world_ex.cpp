/*
 * Copies a template into the scene and lets the SceneEntity on the copy's root create the entity;
 * a timer needs only a world entity.
 */
#include "framework/world_ex.h"

#include "engine/core/engine.h"
#include "framework/errors.h"
#include "framework/scene_entity.h"
#include "framework/wait.h"
#include "framework/world.h"

namespace drelmoor::WorldEx {

EntityPtr AddEntity(World& world, const std::string& path) {
  const engine::Template* prefab = engine::Engine::Get().resources().LoadTemplate(path);
  if (!prefab) throw NotFoundEntitiyPrefabException("no scene entity template \"" + path + "\"");
  return AddEntity(world, *prefab);
}

EntityPtr AddEntity(World& world, const engine::Template& prefab) {
  engine::GameObject* copy = prefab.Instantiate(nullptr);
  SceneEntity* scene = copy ? copy->GetComponent<SceneEntity>() : nullptr;
  if (!scene) {
    // The copy is already in the scene, so it must go before the throw or every failed call would
    // leave one behind.
    if (copy) copy->Destroy();
    throw NotFoundEntitiyPrefabException("template \"" + prefab.path() +
                                         "\" has no SceneEntity on its root");
  }
  return scene->Create(world);
}

EntityPtr Wait(World& world, float time, std::function<void()> callback) {
  EntityPtr entity = world.AddEntity();
  // Qualified because the function Wait hides the component type here.
  entity->Add<drelmoor::Wait>()->wait(time, std::move(callback));
  return entity;
}

}  // namespace drelmoor::WorldEx
