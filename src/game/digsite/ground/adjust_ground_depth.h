#pragma once
// Fills in the cells around the starting shaft down to its bottom, before the shaft is dug.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/first_digging.h"
#include "game/digsite/grounds.h"

namespace drelmoor {

class AdjustGroundDepth : public CommondSystem {
 public:
  struct GF : IFilteGlobal<FirstDigging, Grounds> {};
  using Filters = FilterSet<GF>;
  void Execute() override;
};

}  // namespace drelmoor
