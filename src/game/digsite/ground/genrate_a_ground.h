#pragma once
// Creates one ground cell and hands it to the active placement strategy.

#include <array>

#include "game/digsite/dig/add_other_info.h"

namespace drelmoor {

class World;
struct Grounds;

struct GenrateAGround {
  // The placement strategies by index: 0 nothing, 1 the map's layout, 2 the bonus layout.
  static std::array<IAddOtherInfo*, 3> funcs;
  // The active strategy; process-wide, not saved. 1 while a run is prepared, 2 or 1 once the
  // power meter's bonus is decided, 0 after the run ends.
  static inline int idx = 0;

  // Creates the cell (x, y): Active, Ground, Id and a pooled scene object, stores it in the grid
  // and applies the active strategy. A strategy failure is logged and raised again.
  static EntityPtr Genrate(World& world, Grounds& grounds, int x, int y);
};

}  // namespace drelmoor
