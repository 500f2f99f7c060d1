#pragma once
// Per frame, after the shapes: hands every live cell's shape to the material of its object's
// sprite renderer ("_R", "_Inverse", "_HalfCut", "_Cut", "_Max"). Cells without a renderer or a
// material are left alone.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/ground.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor {

class SyncGroundTypeSystem : public UpdateSystem {
 public:
  struct CF : IFilteComponent<RenderdObject, Ground, Active> {};
  using Filters = FilterSet<CF>;
  void update(float tick) override;
};

}  // namespace drelmoor
