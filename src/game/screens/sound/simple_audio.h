#pragma once
// A player set in the scene that plays sounds by id (the BGM global carries the music one), and
// its scene adapter.

#include <string>

#include "engine/core/game_object.h"
#include "engine/media/audio_source.h"
#include "framework/cmp_adapter.h"
#include "framework/component.h"

namespace drelmoor {

struct SimpleAudio : IComponent {
  engine::Ref<engine::AudioSource> source;
  // Muted: Play does nothing (the music switch of the settings).
  bool isMute = false;

  // Unless muted, gives the player the clip of `sid` and starts it from its beginning. An id
  // without a clip leaves the player without one, so nothing is heard.
  void Play(const std::string& sid);
};

// Adds the SimpleAudio set on the adapter; an empty `source` is filled with the player on the
// adapter's own object.
class AudioAdapter : public CmpAdapter<SimpleAudio> {
 public:
  void Add(const EntityPtr& entity) override;
};

}  // namespace drelmoor
