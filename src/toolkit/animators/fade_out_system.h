#pragma once
// Per frame: lowers Alpha by FadeOut.speed; at 0 (not clamped) runs the action and removes the
// FadeOut.

#include "framework/filter.h"
#include "framework/system.h"
#include "toolkit/animators/animator_components.h"

namespace drelmoor {

class FadeOutSystem : public UpdateSystem {
 public:
  struct cf : IFilteComponent<Alpha, FadeOut> {};
  using Filters = FilterSet<cf>;
  void update(float tick) override;
};

}  // namespace drelmoor
