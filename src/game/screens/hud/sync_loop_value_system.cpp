/*
 * Sets the needle's angle outright on each update: a value of 0.5 gives 60 degrees.
 */
#include "game/screens/hud/sync_loop_value_system.h"

namespace drelmoor {

void SyncLoopValueSystem::update(float) {
  const Entity& g = *global();
  if (engine::GameObject* needle = g.Need<RenderdObject>().value.get())
    needle->localRotation(g.Need<LoopValue>().value * kSwing);
}

}  // namespace drelmoor
