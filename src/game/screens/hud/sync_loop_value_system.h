#pragma once
// Swings the power meter's needle with its oscillator.

#include "framework/filter.h"
#include "framework/system.h"
#include "toolkit/animators/animator_components.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor {

// The object of the global's RenderdObject turns about the view axis, relative to its parent,
// by `LoopValue.value` × 120 degrees (counter-clockwise for positive values), so the needle
// swings between -120 and 120 degrees.
class SyncLoopValueSystem : public UpdateSystem {
 public:
  struct GF : IFilteGlobal<LoopValue, RenderdObject> {};
  using Filters = FilterSet<GF>;
  void update(float tick) override;

  static constexpr float kSwing = 120;
};

}  // namespace drelmoor
