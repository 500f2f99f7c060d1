#pragma once
// The one way into every run after the first: the dig site is cleared, then the next run is
// prepared. Queued by the finish panel, the map-unlocked screen and the map screen.

#include "framework/filter.h"
#include "framework/system.h"

namespace drelmoor {

class ReStartGame : public CommondSystem {
 public:
  struct GF : IFilteGlobal<DefaultGlobal> {};
  using Filters = FilterSet<GF>;
  void Execute() override;
};

}  // namespace drelmoor
