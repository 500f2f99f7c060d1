#pragma once
// Queued when a run is prepared. The backdrop's tiles come only from BackGroundSystem, so this
// command has nothing to do.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/backdrop.h"

namespace drelmoor {

class GenrateBG : public CommondSystem {
 public:
  struct GF : IFilteGlobal<BackGrounds> {};
  using Filters = FilterSet<GF>;
  void Execute() override {}
};

}  // namespace drelmoor
