#pragma once
// The coins bursting out of the stone at the end of a boss level with taps, on the BossLv
// global: the coin animation takes the stone's place for 3 s and a shower of coins plays in
// front of the camera.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/run/boss/boss_ui.h"

namespace drelmoor {

class ShowBossOverEffect : public CommondSystem {
 public:
  struct GF : IFilteGlobal<BossUI> {};
  using Filters = FilterSet<GF>;
  void Execute() override;

  // Seconds the coins show instead of the stone.
  static constexpr float kShowTime = 3;
  // The shower's depth in front of the camera.
  static constexpr float kShowerZ = -3.5f;
};

}  // namespace drelmoor
