/*
 * Binds the adapters on one scene object to one entity, either in a single loop or one per step
 * across frame ends. The deferred path starts in AddWithContine and goes on in BindStep, which
 * schedules itself with the next index until the adapters run out or one fails.
 */
#include "framework/scene_entity.h"

#include <exception>
#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/cmp_adapter.h"
#include "framework/world.h"

namespace drelmoor {

EntityPtr SceneEntity::Create(World& world) {
  EntityPtr entity = world.AddEntity();
  Add(world, entity);
  return entity;
}

void SceneEntity::Add(World& world, const EntityPtr& entity) {
  for (CmpAdapter<>* adapter : gameObject()->GetComponents<CmpAdapter<>>()) {
    adapter->world = &world;
    adapter->Add(entity);
  }
}

namespace {

// One step of the deferred binding; schedules the next one at the end of the frame.
void BindStep(engine::Ref<SceneEntity> self, World* world, EntityPtr entity, size_t index) {
  SceneEntity* scene = self.get();
  if (!scene) return;  // the object was destroyed meanwhile
  // Fetched anew each step, so index counts into the current list, not the one at the start.
  auto adapters = scene->gameObject()->GetComponents<CmpAdapter<>>();
  if (index >= adapters.size()) {
    scene->isOver = true;
    return;
  }
  try {
    adapters[index]->world = world;
    adapters[index]->Add(entity);
  } catch (const std::exception& e) {
    engine::Log("binding of \"" + scene->gameObject()->name() + "\" stopped: " + e.what());
    // isOver stays false, and no later adapter is bound.
    return;
  }
  engine::Engine::Get().AtEndOfFrame(
      [self, world, entity, index] { BindStep(self, world, entity, index + 1); });
}

}  // namespace

void SceneEntity::AddWithContine(World& world, EntityPtr entity) {
  // The first adapter is bound before this call returns.
  BindStep(engine::Ref<SceneEntity>(this), &world, std::move(entity), 0);
}

}  // namespace drelmoor
