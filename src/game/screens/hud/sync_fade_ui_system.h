#pragma once
// Draws the full-screen fade at the opacity that the fades animate.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/run/fade_ui.h"
#include "toolkit/animators/animator_components.h"

namespace drelmoor {

// The fade image keeps its colour and takes the global's `Alpha.value` as its opacity.
class SyncFadeUISystem : public UpdateSystem {
 public:
  struct GF : IFilteGlobal<Alpha, FadeUI> {};
  using Filters = FilterSet<GF>;
  void update(float tick) override;
};

}  // namespace drelmoor
