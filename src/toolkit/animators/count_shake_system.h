#pragma once
// Per frame: runs the shakes that were started (CountShake.isRun). A shake of n frames spends one
// frame choosing n, moves on n - 1 frames, returns to `orgion` on the n-th and switches off on
// the frame after; that switching-off ends the whole pass for the frame, so shaking entities
// later in the list miss it. Draws from the engine's random source; without a live engine it
// does nothing.

#include "framework/filter.h"
#include "framework/system.h"
#include "toolkit/animators/animator_components.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor {

class CountShakeSystem : public UpdateSystem {
 public:
  struct FG : IFilteComponent<CountShake, Position> {};
  using Filters = FilterSet<FG>;
  void update(float tick) override;
};

}  // namespace drelmoor
