#pragma once
// The lift ride down the starting shaft at the start of a run; the camera follows the miner
// from here on.

#include "framework/filter.h"
#include "framework/gobject_ref.h"
#include "framework/system.h"
#include "game/digsite/first_digging.h"
#include "game/digsite/grounds.h"
#include "game/digsite/player.h"
#include "toolkit/tweens/move_to.h"

namespace drelmoor {

class MovePlayerToBottom : public CommondSystem {
 public:
  struct GF : IFilteGlobal<FirstDigging, Grounds, MoveTo, Player, GObjectRef> {};
  using Filters = FilterSet<GF>;
  void Execute() override;
};

}  // namespace drelmoor
