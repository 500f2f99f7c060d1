#include "toolkit/tweens/move_to_system.h"

namespace drelmoor {

void MoveToSystem::update(float tick) {
  for (const EntityPtr& entity : entities()) {
    // An earlier callback of this pass may have taken either component away.
    auto move = entity->Get<MoveTo>();
    auto position = entity->Get<Position>();
    if (!move || !position) continue;
    StepTween(*move, position->value, tick);
  }
}

}  // namespace drelmoor
