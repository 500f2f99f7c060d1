#pragma once
// Per frame: advances every ScaleTo one step-frame on its entity's Scale.

#include "framework/filter.h"
#include "framework/system.h"
#include "toolkit/sync/render_components.h"
#include "toolkit/tweens/scale_to.h"

namespace drelmoor {

class ScaleToSystem : public UpdateSystem {
 public:
  struct CF : IFilteComponent<ScaleTo, Scale> {};
  using Filters = FilterSet<CF>;
  void update(float tick) override;
};

}  // namespace drelmoor
