#pragma once
// Generates the square of cells around the surface on an empty grid (a run being prepared, or
// the result scene after a run).

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/grounds.h"

namespace drelmoor {

class GenrateGround : public CommondSystem {
 public:
  struct GF : IFilteGlobal<Grounds> {};
  using Filters = FilterSet<GF>;
  void Execute() override;
};

}  // namespace drelmoor
