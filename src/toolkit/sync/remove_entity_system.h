#pragma once
// Per frame, last: takes every entity whose Active is cleared out of the world. Its components
// stay readable for whoever still holds the entity.

#include "framework/filter.h"
#include "framework/system.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor {

class RemoveEntitySystem : public UpdateSystem {
 public:
  struct CF : IFilteComponent<Active> {};
  using Filters = FilterSet<CF>;
  void update(float tick) override;
};

}  // namespace drelmoor
