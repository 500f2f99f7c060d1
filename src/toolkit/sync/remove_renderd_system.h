#pragma once
// Per frame, second to last: for every entity whose Active is cleared, destroys its scene object
// (the engine carries that out at the end of the frame) and removes its RenderdObject.

#include "framework/filter.h"
#include "framework/system.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor {

class RemoveRenderdSystem : public UpdateSystem {
 public:
  struct CF : IFilteComponent<RenderdObject, Active> {};
  using Filters = FilterSet<CF>;
  void update(float tick) override;
};

}  // namespace drelmoor
