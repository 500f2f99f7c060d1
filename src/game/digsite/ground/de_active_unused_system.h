#pragma once
// Per frame: ends the cells left behind above the miner, `count + 2` or more lines above its
// cell in either grid direction. Their entries stay in the grid, so they are never made again
// in this run.
//
// Which cells end is what two walks over the grid reach. Along the lines of constant y, from
// c.y = p.y - count - 2 upward (decreasing y): on each line, walk x up from the miner's p.x and
// down from p.x - 1 while the grid has entries there; stop after the first line on which neither
// walk found an entry. Then the same along the lines of constant x from c.x, walking y from
// p.y and p.y - 1. Entries stay after their cells end, so the walks pass over cells ended in
// earlier frames and reach the far end of the region left behind.
//
// Walking that region literally touches every cell the run left behind, every frame; instead the
// system asks, for each cell still alive, whether the walks would reach it. Only the grid is
// looked up for that, and only between the cell and the miner.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/ground.h"
#include "game/digsite/grounds.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor {

class DeActiveUnusedSystem : public UpdateSystem {
 public:
  struct CF : IFilteComponent<Ground, Active> {};
  struct GF : IFilteGlobal<Grounds, Position> {};
  using Filters = FilterSet<CF, GF>;
  void update(float tick) override;
};

}  // namespace drelmoor
