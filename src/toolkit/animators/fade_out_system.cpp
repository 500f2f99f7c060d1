#include "toolkit/animators/fade_out_system.h"

#include <functional>

namespace drelmoor {

void FadeOutSystem::update(float tick) {
  for (const EntityPtr& entity : entities()) {
    // An earlier callback of this pass may have taken either component away.
    auto alpha = entity->Get<Alpha>();
    auto fade = entity->Get<FadeOut>();
    if (!alpha || !fade) continue;
    alpha->value -= fade->speed * tick;
    if (alpha->value > 0) continue;
    if (fade->action) {
      std::function<void()> action = fade->action;  // the action may replace its own field
      action();
    }
    // An action that started a fresh FadeOut on this entity keeps it.
    if (entity->Get<FadeOut>() == fade) entity->Remove<FadeOut>();
  }
}

}  // namespace drelmoor
