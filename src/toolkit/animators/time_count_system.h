#pragma once
// Per frame: every TimeCount gains speed * tick, without end.

#include "framework/filter.h"
#include "framework/system.h"
#include "toolkit/animators/animator_components.h"

namespace drelmoor {

class TimeCountSystem : public UpdateSystem {
 public:
  struct cf : IFilteComponent<TimeCount> {};
  using Filters = FilterSet<cf>;
  void update(float tick) override;
};

}  // namespace drelmoor
