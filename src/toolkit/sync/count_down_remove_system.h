#pragma once
// Per frame: ends (clears Active of) every entity marked CountDownRemove whose TimeCount has
// reached its time.

#include "framework/filter.h"
#include "framework/system.h"
#include "toolkit/animators/animator_components.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor {

class CountDownRemoveSystem : public UpdateSystem {
 public:
  struct FG : IFilteComponent<TimeCount, Active, CountDownRemove> {};
  using Filters = FilterSet<FG>;
  void update(float tick) override;
};

}  // namespace drelmoor
