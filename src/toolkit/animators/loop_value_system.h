#pragma once
// Per frame, on the first global entity carrying a LoopValue: `value` <- sin(angle), then the
// phase advances 3.5 radians per second, so the output lags the phase by one frame.

#include "framework/filter.h"
#include "framework/system.h"
#include "toolkit/animators/animator_components.h"

namespace drelmoor {

class LoopValueSystem : public UpdateSystem {
 public:
  struct GF : IFilteGlobal<LoopValue> {};
  using Filters = FilterSet<GF>;
  // Radians per second.
  static constexpr float kAngularSpeed = 3.5f;
  void update(float tick) override;
};

}  // namespace drelmoor
