/*
 * Asks the engine for its store on every call and keeps no pointer, testing first that an engine
 * exists.
 */
#include "game/setup/progress/saved_store.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace drelmoor {

engine::Store* SavedStore() {
  engine::Store* store = engine::Engine::Exists() ? engine::Engine::Get().store() : nullptr;
  if (!store) engine::LogOnce("progress.nostore", "saved progress: no store, nothing is kept");
  return store;
}

}  // namespace drelmoor
