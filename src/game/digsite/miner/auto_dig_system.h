#pragma once
// Per frame while auto-dig runs: each time the miner comes to rest, digs toward the nearest find
// along the two lines down from it, or to a random side when neither line reaches one.

#include "engine/core/math.h"
#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/energy.h"
#include "game/digsite/grounds.h"
#include "game/digsite/player.h"

namespace drelmoor {

class AutoDigSystem : public UpdateSystem {
 public:
  struct GF : IFilteGlobal<AutoDig, Player, Grounds> {};
  using Filters = FilterSet<GF>;
  void update(float tick) override;

  // The side of the nearest find from cell `p`: cell k of the down-left line is (p.x + k, p.y),
  // of the down-right line (p.x, p.y + k), for k = 0, 1, 2, ...; -1 when the down-left line holds
  // one first (it wins at equal distance), +1 for the down-right line, 0 when either line leaves
  // the grid before a find.
  static int findDir(const Grounds& grounds, engine::Vec2i p);
};

}  // namespace drelmoor
