#pragma once
// Digs the starting shaft from the surface down to the run's starting depth, with its straight
// walls, its floor and the fillets in its bottom corners.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/first_digging.h"
#include "game/digsite/grounds.h"

namespace drelmoor {

class DigTheHole : public CommondSystem {
 public:
  struct GF : IFilteGlobal<FirstDigging, Grounds> {};
  using Filters = FilterSet<GF>;
  void Execute() override;
};

}  // namespace drelmoor
