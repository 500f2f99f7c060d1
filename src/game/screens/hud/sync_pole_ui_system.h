#pragma once
// Stretches the drill pole from its origin down to the upper edge of the drill bit, wherever the
// bit is.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/screens/hud/bit_ui.h"

namespace drelmoor {

// The pole's local scale becomes (1, |yb + hb / 200 - yp| / (hp / 100), 1): yb and yp are the
// world heights of the bit and the pole, hb and hp the pixel heights of their sprites (100
// pixels per world unit, the bit's sprite centred on its object). Without both sprites the pole
// keeps its scale.
class SyncPoleUISystem : public UpdateSystem {
 public:
  struct GF : IFilteGlobal<BitUI> {};
  using Filters = FilterSet<GF>;
  void update(float tick) override;
};

}  // namespace drelmoor
