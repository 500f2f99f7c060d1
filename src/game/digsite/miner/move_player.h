#pragma once
// Turns the miner's queued steps into one chain of move tweens.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/dig_count.h"
#include "game/digsite/grounds.h"
#include "game/digsite/player.h"
#include "toolkit/tweens/move_to.h"

namespace drelmoor {

class MovePlayer : public CommondSystem {
 public:
  struct GF : IFilteGlobal<Player, MoveTo, Grounds, DigCount> {};
  using Filters = FilterSet<GF>;
  void Execute() override;
};

}  // namespace drelmoor
