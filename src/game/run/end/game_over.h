#pragma once
// The end of a run, staged: the depth line is revealed and the screen darkens; behind the black
// screen the dig site is rebuilt for the surface and the result screen is switched on; then the
// screen clears and the lift carries the miner up (RunOverAnimate). Queued by the last dig and by
// the miner reaching the map's bottom.

#include "framework/filter.h"
#include "framework/gobject_ref.h"
#include "framework/system.h"
#include "game/digsite/player.h"
#include "game/run/over_line_ui.h"
#include "toolkit/touch/toucher.h"

namespace drelmoor {

class GameOver : public CommondSystem {
 public:
  struct gf : IFilteGlobal<Toucher, OverLineUI, Player, GObjectRef> {};
  using Filters = FilterSet<gf>;
  void Execute() override;

  // Seconds from the end of the run to the start of the line reveal, and from there to the
  // start of the fade to black.
  static constexpr float kLineDelay = 0.5f;
  static constexpr float kFadeDelay = 0.5f;
  // Seconds the screen stays black before it starts to clear.
  static constexpr float kBlackHold = 0.1f;
  // The depth of the shaft shown behind the result screen is this plus the parity of the run's
  // own shaft, so the surface keeps the look of the run.
  static constexpr int kSurfaceHole = 8;
};

}  // namespace drelmoor
