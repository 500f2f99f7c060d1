#pragma once
// The boss level itself, on the BossLv global: the boss screen shows, the countdown starts
// (TimeCount, the map's length) and every tap on the screen knocks gold out of the stone: the
// map's gold per tap, doubled with a flash and a shake on one tap in ten.

#include "engine/core/math.h"
#include "framework/filter.h"
#include "framework/system.h"
#include "game/run/boss/boss_ui.h"

namespace drelmoor {

class RunBossLv : public CommondSystem {
 public:
  struct GF : IFilteGlobal<BossUI> {};
  using Filters = FilterSet<GF>;
  void Execute() override;

  // A tap at logical screen point `p`, with `bossLv` the BossLv global. Counts nothing once the
  // time is up (the countdown gone).
  static void Tap(World& world, const EntityPtr& bossLv, engine::Vec2 p);
  // The release: the stone stops growing.
  static void Release(const EntityPtr& bossLv);

  // A draw below this (of 0 to 100) doubles the tap's gold.
  static constexpr float kDoubleChance = 10;
  // Seconds of the flash of a double tap.
  static constexpr float kFlashTime = 0.02f;
  // Milliseconds of a tap's vibration.
  static constexpr int kTapVibration = 30;
  // Distance of the tap's effect from the camera, in world units, and its drop below the tap.
  static constexpr float kEffectDistance = 5;
  static constexpr float kEffectDrop = 0.5f;
  // The tap's gold label: its scale under the boss screen, the pop to 1.8 and back to 1.5 and
  // the flight up by a screen's height.
  static constexpr float kLabelScale = 1.5f;
  static constexpr float kLabelPop = 1.8f;
  static constexpr float kPopTime = 0.2f;
  static constexpr float kSettleTime = 0.1f;
  static constexpr float kFlightTime = 0.8f;
};

}  // namespace drelmoor
