#pragma once
// Per frame: drains AnimAddedValue.add into `value`; on the frame after `add` reached 0 runs
// `over` once.

#include "framework/filter.h"
#include "framework/system.h"
#include "toolkit/animators/animator_components.h"

namespace drelmoor {

class AddedValueSystem : public UpdateSystem {
 public:
  struct FG : IFilteComponent<AnimAddedValue> {};
  using Filters = FilterSet<FG>;
  void update(float tick) override;
};

}  // namespace drelmoor
