#pragma once
// The boss level's countdown, while the BossLv global carries a TimeCount: the seconds left and
// the gold counted so far on the boss screen, and the end when the time is up.

#include <string>

#include "framework/filter.h"
#include "framework/system.h"
#include "game/run/boss/boss_ui.h"
#include "toolkit/animators/animator_components.h"

namespace drelmoor {

class BossModeSystem : public UpdateSystem {
 public:
  struct FG : IFilteGlobal<BossUI, TimeCount, AnimAddedValue> {};
  using Filters = FilterSet<FG>;
  void update(float tick) override;

  // The timer's text for `left` seconds: two decimals and "s"; under 0.05 s it reads 0.
  static std::string TimeText(float left);
  // Seconds left of `count`, as the timer shows them.
  static float SecondsLeft(const TimeCount& count);
};

}  // namespace drelmoor
