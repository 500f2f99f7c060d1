#pragma once
// Shows the map screen over the start screen and dresses it: unlocked islands with their
// picture, locked ones with a locked picture and a button that cannot be pressed, the current
// map's button highlighted with the marker head beside it, and roads unlocked between two
// unlocked maps. The dig site takes no touches while the screen is up.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/screens/start/map_ui.h"
#include "game/setup/progress/lv_data.h"

namespace drelmoor {

// Queued when the map screen opens, after each island choice, and once at the very first
// launch.
class ShowMap : public CommondSystem {
 public:
  struct GF : IFilteGlobal<MapUI, LvData> {};
  using Filters = FilterSet<GF>;
  void Execute() override;

  // Puts the marker head beside button `idx` (of map `i`). Already there: it just shows.
  // Otherwise it hides, and kTipHop seconds later it becomes a child of that button, placed
  // kTipOffset beside it (to the left of an even map's button, to the right of an odd one's)
  // and shows again.
  void showTip(MapUI& map, int idx, int i);

  // The marker head's animator parameter.
  static constexpr const char* kIsShow = "isShow";
  // Seconds the marker head stays hidden while it moves to another button.
  static constexpr float kTipHop = 0.35f;
  // Its place beside its button, in logical pixels: 1.5 and 0.5 world units.
  static constexpr float kTipOffsetX = 150;
  static constexpr float kTipOffsetY = 50;
};

}  // namespace drelmoor
