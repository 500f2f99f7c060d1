#pragma once
// Per frame: keeps the ground below and beside the miner generated, `count` lines below the
// miner's cell in both grid directions, `2 * count` cells long. Each cell is made once per run.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/grounds.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor {

class GenrateGroundSystem : public UpdateSystem {
 public:
  struct GF : IFilteGlobal<Grounds, Position> {};
  using Filters = FilterSet<GF>;
  void update(float tick) override;
};

}  // namespace drelmoor
