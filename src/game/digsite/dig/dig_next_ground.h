#pragma once
// Digs out the miner's new cell and plays the dig on the miner and the dig-info display.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/first_digging.h"
#include "game/digsite/grounds.h"
#include "game/digsite/player.h"

namespace drelmoor {

class DigNextGround : public CommondSystem {
 public:
  struct GF : IFilteGlobal<Player, Grounds, FirstDigging> {};
  using Filters = FilterSet<GF>;
  void Execute() override;
};

}  // namespace drelmoor
