#pragma once
// Start-up of the map screen: an island's button makes its map the current one, the go button
// closes the screen and restarts the game on the chosen map, the start screen's map button
// opens the screen scrolled to the current map.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/screens/start/map_ui.h"

namespace drelmoor {

class World;

class MapAwake : public AwakeSystem {
 public:
  struct GF : IFilteGlobal<MapUI> {};
  using Filters = FilterSet<GF>;
  void Execute() override;

  // The scroll position that shows map `level` of `maps`: level / (maps - 1) + 0.1 (the scroll
  // clamps it to 1); 0 with fewer than two maps.
  static float ScrollFor(int level, int maps);
  // The click of every island button.
  static constexpr const char* kClickSound = "clicknormal";
};

}  // namespace drelmoor
