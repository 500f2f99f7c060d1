#pragma once
// The end of a boss level, on global entity 0: taps stop counting; after the coins burst (when
// there was a tap) the screen fades to black, the boss screen goes, the counted gold becomes one
// gold label of kind Boss paid with the run's other finds, the music changes back and digging
// by touch resumes.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/run/fade_ui.h"

namespace drelmoor {

class OverBossNotGameOver : public CommondSystem {
 public:
  struct GF : IFilteGlobal<FadeUI> {};
  using Filters = FilterSet<GF>;
  void Execute() override;

  // Milliseconds of the end's vibrations.
  static constexpr int kVibration = 300;
  // Seconds the coin burst plays before the shake, and from the shake to the fade.
  static constexpr float kBurstTime = 0.5f;
  static constexpr float kBeforeFade = 0.5f;
  // The digging music's volume after the boss level.
  static constexpr float kMusicVolume = 0.8f;
  static constexpr float kMusicFadeIn = 1;
};

}  // namespace drelmoor
