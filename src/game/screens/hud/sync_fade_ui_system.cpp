/*
 * Overwrites only the image's alpha on each update; without an image it does nothing.
 */
#include "game/screens/hud/sync_fade_ui_system.h"

namespace drelmoor {

void SyncFadeUISystem::update(float) {
  const Entity& g = *global();
  if (engine::Image* image = g.Need<FadeUI>().img.get()) image->color.a = g.Need<Alpha>().value;
}

}  // namespace drelmoor
