#pragma once
// One dig: the miner digs the cell down-left or down-right of it (Player::sign), which counts
// against the run's allowance; the pickup, the fall and the move follow in the same drain.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/dig_count.h"
#include "game/digsite/first_digging.h"
#include "game/digsite/move_digged_count.h"
#include "game/digsite/player.h"

namespace drelmoor {

class DigGround : public CommondSystem {
 public:
  struct GF : IFilteGlobal<MoveDiggedCount, Player, FirstDigging, DigCount> {};
  using Filters = FilterSet<GF>;
  void Execute() override;
};

}  // namespace drelmoor
