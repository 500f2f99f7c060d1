#pragma once
// Shows the digs used and allowed on the dig counter and centres the text and its icon on the
// counter's origin.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/dig_count.h"
#include "game/screens/hud/dig_info_ui.h"

namespace drelmoor {

// The layout uses the widths the rectangles have when the system runs, which the text label's
// size fitter set after the previous frame's text: a text that changes width is centred one
// frame later.
class DigInfoUISystem : public UpdateSystem {
 public:
  struct GF : IFilteGlobal<DigInfoUI, DigCount> {};
  using Filters = FilterSet<GF>;
  void update(float tick) override;
};

}  // namespace drelmoor
