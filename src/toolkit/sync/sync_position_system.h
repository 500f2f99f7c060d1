#pragma once
// Per frame: copies Position to the scene object of RenderdObject, as its position relative to
// its parent when `useLocal` is set and as its world position otherwise. An entity whose object
// was destroyed by other code (the handle reads empty) is skipped.

#include "framework/filter.h"
#include "framework/system.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor {

class SyncPositionSystem : public UpdateSystem {
 public:
  struct CF : IFilteComponent<Position, RenderdObject> {};
  using Filters = FilterSet<CF>;
  void update(float tick) override;
};

}  // namespace drelmoor
