#pragma once
// The drill's run at the start of a run: it spins, lights up and goes down into the freshly dug
// opening hole; at the bottom it hands over to the lift ride (MovePlayerToBottom) and climbs
// back to its rest while the lift goes down. Runs on the Bit global, which also carries the
// drill's Position and MoveTo.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/screens/hud/bit_ui.h"

namespace drelmoor {

class RunAnimate : public CommondSystem {
 public:
  struct GF : IFilteGlobal<BitUI> {};
  using Filters = FilterSet<GF>;
  void Execute() override;

  // Seconds down and back up.
  static constexpr float kDownTime = 0.5f;
  static constexpr float kUpTime = 2;
  // The drill's rest height in the world.
  static constexpr float kRestY = 1.61f;
  // How far above the hole's floor level the drill tip stops, in world units.
  static constexpr float kTipLift = 0.2f;

  // The height the drill goes down to, for cell size `size`, hole depth `depth` (metres) and a
  // drill picture `spritePixels` high: the bit's bottom edge reaches the floor of the hole.
  static float TargetY(float size, int depth, float spritePixels);
};

}  // namespace drelmoor
