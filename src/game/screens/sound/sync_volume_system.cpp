#include "game/screens/sound/sync_volume_system.h"

#include <algorithm>

namespace drelmoor {

void SyncVolumeSystem::update(float) {
  for (const EntityPtr& e : entities()) {
    engine::AudioSource* player = e->Need<SimpleAudio>().source.get();
    // The fades overshoot their ends a little; a volume stays between silent and full.
    if (player) player->volume(std::clamp(e->Need<Alpha>().value, 0.0f, 1.0f));
  }
}

}  // namespace drelmoor
