#pragma once
// The way into a boss level, on the BossLv global: the banner shows for 2.5 s, the screen fades
// to black and back onto the boss screen (RunBossLv), and the music changes to the boss track.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/run/boss/boss_ui.h"

namespace drelmoor {

class RunBossAnimate : public CommondSystem {
 public:
  struct GF : IFilteGlobal<BossUI> {};
  using Filters = FilterSet<GF>;
  void Execute() override;

  // Seconds the banner shows before the fade.
  static constexpr double kBannerTime = 2.5;
  // Fade speeds, opacity per second: to black, and back.
  static constexpr float kToBlack = 1;
  static constexpr float kToClear = 3;
  // The boss track's volume and how fast it comes in.
  static constexpr float kBossVolume = 0.3f;
  static constexpr float kBossFadeIn = 3;
};

}  // namespace drelmoor
