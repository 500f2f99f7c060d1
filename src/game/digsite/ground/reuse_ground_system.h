#pragma once
// Per frame, just before the objects of ended entities are destroyed: the objects of ended cells
// go back to the pool instead, so the next cells reuse them.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/ground.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor {

class ReuseGroundSystem : public UpdateSystem {
 public:
  struct CF : IFilteComponent<RenderdObject, Ground, Active> {};
  using Filters = FilterSet<CF>;
  void update(float tick) override;
};

}  // namespace drelmoor
