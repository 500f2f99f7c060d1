#pragma once
// Per frame: raises Alpha by FadeIn.speed; at `dest` (not clamped) runs the action and removes
// the FadeIn.

#include "framework/filter.h"
#include "framework/system.h"
#include "toolkit/animators/animator_components.h"

namespace drelmoor {

class FadeInSystem : public UpdateSystem {
 public:
  struct cf : IFilteComponent<Alpha, FadeIn> {};
  using Filters = FilterSet<cf>;
  void update(float tick) override;
};

}  // namespace drelmoor
