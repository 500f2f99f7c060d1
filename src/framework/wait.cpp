#include "framework/wait.h"

#include "framework/world.h"

namespace drelmoor {

void WaitSystem::update(float tick) {
  for (const EntityPtr& entity : entities()) {
    // An earlier callback of this pass may have taken the Wait away.
    auto wait = entity->Get<Wait>();
    if (!wait) continue;
    wait->add += tick;
    if (wait->add < wait->max) continue;
    world()->RemoveEntity(*entity);
    if (wait->call) wait->call();
  }
}

}  // namespace drelmoor
