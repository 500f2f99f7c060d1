#pragma once
// Per frame: grows Scale towards ObjScale.maxScale while `isRun`, then shrinks it back to
// `minScale` and holds it there.

#include "framework/filter.h"
#include "framework/system.h"
#include "toolkit/animators/animator_components.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor {

class ObjScaleSystem : public UpdateSystem {
 public:
  struct FG : IFilteComponent<ObjScale, Scale> {};
  using Filters = FilterSet<FG>;
  void update(float tick) override;
};

}  // namespace drelmoor
