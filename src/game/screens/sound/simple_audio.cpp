/*
 * Plays sounds by id on one player, so a new sound takes the place of the last; clips come from
 * SoundUtility's shared cache.
 */
#include "game/screens/sound/simple_audio.h"

#include "game/screens/sound/sound_utility.h"

namespace drelmoor {

void SimpleAudio::Play(const std::string& sid) {
  if (isMute) return;
  engine::AudioSource* player = source.get();
  if (!player) return;
  player->clip = SoundUtility::Take(sid);
  player->Play();
}

void AudioAdapter::Add(const EntityPtr& entity) {
  if (!value) value = std::make_shared<SimpleAudio>();
  // Done before the base Add, and only for an empty source, so a player chosen in the scene wins.
  if (!value->source) value->source = gameObject()->GetComponent<engine::AudioSource>();
  CmpAdapter<SimpleAudio>::Add(entity);
}

}  // namespace drelmoor
