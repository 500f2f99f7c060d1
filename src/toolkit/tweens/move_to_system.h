#pragma once
// Per frame: advances every MoveTo one step-frame on its entity's Position.

#include "framework/filter.h"
#include "framework/system.h"
#include "toolkit/sync/render_components.h"
#include "toolkit/tweens/move_to.h"

namespace drelmoor {

class MoveToSystem : public UpdateSystem {
 public:
  struct CF : IFilteComponent<MoveTo, Position> {};
  using Filters = FilterSet<CF>;
  void update(float tick) override;
};

}  // namespace drelmoor
