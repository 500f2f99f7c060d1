/*
 * Start builds the shared world and binds the scene into it; Update then advances that world by
 * the frame time. Both stop exceptions at their own boundary, Start reporting to DebugLog and
 * Update to the engine log.
 */
#include "framework/runner.h"

#include <exception>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "framework/debug_log.h"
#include "framework/scene_entity.h"
#include "framework/ui_entity.h"

namespace drelmoor {

std::shared_ptr<World> Runner::world;
std::function<void(World&)> Runner::onCreate;

void Runner::Start() {
  try {
    StartUp();
  } catch (const std::exception& e) {
    DebugLog::Add(std::string("start-up failed: ") + e.what());
  } catch (...) {
    DebugLog::Add("start-up failed: unknown failure");
  }
}

void Runner::StartUp() {
  // Published before any binding, so Update has a world to run even if a later step throws.
  world = std::make_shared<World>();
  World& w = *world;

  gameObject()->DontDestroyOnLoad();

  bool first = true;
  for (SceneEntity* scene : gameObject()->GetComponentsInChildren<SceneEntity>(false)) {
    if (first) {
      first = false;
      scene->Add(w, w.GetGlobal(0));
      continue;
    }
    EntityPtr entity = w.AddEntity();
    // Listed before its adapters run, so the id stays in globals even if one of them throws.
    w.globals.push_back(entity->Id);
    scene->Add(w, entity);
  }

  // Copied: a binding may create interface objects of its own; they join a later start-up.
  const auto bindings = UIEntity::action;
  for (const auto& bind : bindings)
    if (bind) bind(w);

  entry = gameObject()->GetComponent<IEntry>();
  if (entry) entry->Run(w);

  // Comes last, so the hook sees what the entry registered.
  if (onCreate) onCreate(w);
}

void Runner::Update(float dt) {
  if (!world) return;
  try {
    world->Update(dt);
  } catch (const std::exception& e) {
    engine::Log(std::string("world update failed: ") + e.what());
  } catch (...) {
    engine::Log("world update failed: unknown failure");
  }
}

}  // namespace drelmoor
