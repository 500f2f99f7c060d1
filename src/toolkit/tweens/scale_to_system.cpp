#include "toolkit/tweens/scale_to_system.h"

namespace drelmoor {

void ScaleToSystem::update(float tick) {
  for (const EntityPtr& entity : entities()) {
    // An earlier callback of this pass may have taken either component away.
    auto move = entity->Get<ScaleTo>();
    auto scale = entity->Get<Scale>();
    if (!move || !scale) continue;
    StepTween(*move, scale->value, tick);
  }
}

}  // namespace drelmoor
