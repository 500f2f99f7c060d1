#pragma once
// Music volume follows an opacity value: each player's volume is its entity's Alpha, so the
// fades of Alpha fade the music (the BGM global around a boss level).

#include "framework/filter.h"
#include "framework/system.h"
#include "game/screens/sound/simple_audio.h"
#include "toolkit/animators/animator_components.h"

namespace drelmoor {

class SyncVolumeSystem : public UpdateSystem {
 public:
  struct CF : IFilteComponent<Alpha, SimpleAudio> {};
  using Filters = FilterSet<CF>;
  void update(float tick) override;
};

}  // namespace drelmoor
