#pragma once
// Per frame, first: the shape of every cell (active or not) from its markers and its
// neighbours. A dug cell keeps ground fillets in the corners that face solid ground and gets a
// floor under the standing miner; a solid cell rounds off the corners that stick into the hole.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/ground.h"
#include "game/digsite/grounds.h"

namespace drelmoor {

class AdjustGroundSystem : public UpdateSystem {
 public:
  struct CF : IFilteComponent<Ground> {};
  struct GF : IFilteGlobal<Grounds> {};
  using Filters = FilterSet<CF, GF>;
  void update(float tick) override;
};

}  // namespace drelmoor
