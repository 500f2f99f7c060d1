#include "toolkit/animators/fade_in_system.h"

#include <functional>

namespace drelmoor {

void FadeInSystem::update(float tick) {
  for (const EntityPtr& entity : entities()) {
    // An earlier callback of this pass may have taken either component away.
    auto alpha = entity->Get<Alpha>();
    auto fade = entity->Get<FadeIn>();
    if (!alpha || !fade) continue;
    alpha->value += fade->speed * tick;
    if (alpha->value < fade->dest) continue;
    if (fade->action) {
      std::function<void()> action = fade->action;  // the action may replace its own field
      action();
    }
    // An action that started a fresh FadeIn on this entity keeps it.
    if (entity->Get<FadeIn>() == fade) entity->Remove<FadeIn>();
  }
}

}  // namespace drelmoor
