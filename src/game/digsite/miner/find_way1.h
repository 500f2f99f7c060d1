#pragma once
// The fall and slide after a dig: queues the miner's steps down through dug cells and sideways
// into them, and ends the run when the miner reaches the map's bottom floor.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/grounds.h"
#include "game/digsite/player.h"

namespace drelmoor {

class FindWay1 : public CommondSystem {
 public:
  struct GF : IFilteGlobal<Grounds, Player> {};
  using Filters = FilterSet<GF>;
  void Execute() override;
};

}  // namespace drelmoor
