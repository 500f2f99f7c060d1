#pragma once
// Per frame, after the cell shapes: the cells at the map's bottom. The floor row shows a thin
// floor, the row below it a thicker one, and everything deeper is full solid bottom.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/ground.h"

namespace drelmoor {

class SyncBtmSystem : public UpdateSystem {
 public:
  struct CF : IFilteComponent<BtmDepth, Ground> {};
  using Filters = FilterSet<CF>;
  void update(float tick) override;

  // The floor height of the row below the floor row, as a fraction of the cell.
  static constexpr float kLowerFloor = 1 - 0.34f;
};

}  // namespace drelmoor
