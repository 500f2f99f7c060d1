#pragma once
// Per frame: copies Scale to the scene object of RenderdObject as its scale relative to its
// parent (whatever `useLocal` says). An entity whose object was destroyed by other code is
// skipped.

#include "framework/filter.h"
#include "framework/system.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor {

class SyncScaleSystem : public UpdateSystem {
 public:
  struct CF : IFilteComponent<Scale, RenderdObject> {};
  using Filters = FilterSet<CF>;
  void update(float tick) override;
};

}  // namespace drelmoor
