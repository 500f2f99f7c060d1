#pragma once
// Turns the time away into offline gold (queued at start-up and whenever the game regains
// focus).

#include "framework/filter.h"
#include "framework/system.h"
#include "game/setup/offline/offline.h"

namespace drelmoor {

// Reads the saved moment "dr_time"; absent, or not a decimal 64-bit count, nothing happens. An
// absence of at least 7 minutes, counted up to 90, adds minutes x `Offline.rate` (single
// precision, truncated) to `Offline.total`, which saturates at the int range. "dr_time" is left
// as it is: the claim deletes it, and absences under 7 minutes stay measured from it.
class CaculateOffline : public CommondSystem {
 public:
  struct gf : IFilteGlobal<Offline> {};
  using Filters = FilterSet<gf>;

  void Execute() override;
};

}  // namespace drelmoor
