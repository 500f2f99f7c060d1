#pragma once
// Puts the depth marks beside the starting shaft: one every two metres from its bottom up, every
// second one with a label and a long tick.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/backdrop.h"
#include "game/digsite/first_digging.h"
#include "game/digsite/grounds.h"

namespace drelmoor {

class GenrateMeters : public CommondSystem {
 public:
  struct GF : IFilteGlobal<FirstDigging, MeterMarks, Grounds> {};
  using Filters = FilterSet<GF>;
  void Execute() override;
};

}  // namespace drelmoor
