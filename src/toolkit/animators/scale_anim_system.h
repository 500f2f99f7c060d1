#pragma once
// Per frame: turns every ScaleAnim into two ScaleTo steps (up to 1.2 * adjust in 0.2 s, back to
// adjust in 0.1 s, both Square1, the action on the second), adding Scale and ScaleTo where they
// are missing, sets Scale to startScale and removes the ScaleAnim. Registered before
// ScaleToSystem, so the pop starts in the same frame.

#include "framework/filter.h"
#include "framework/system.h"
#include "toolkit/animators/animator_components.h"

namespace drelmoor {

class ScaleAnimSystem : public UpdateSystem {
 public:
  struct FG : IFilteComponent<ScaleAnim> {};
  using Filters = FilterSet<FG>;
  void update(float tick) override;
};

}  // namespace drelmoor
