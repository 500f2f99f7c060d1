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
// as it is: the claim deletes it, and absences under 7 minutes stay measured from it. A credited
// moment is noted ("dr_offlineFrom") with the new total ("dr_offlineTotal"): the same absence
// is credited once however often the game regains focus, and the unclaimed total survives a
// restart.
class CaculateOffline : public CommondSystem {
 public:
  struct gf : IFilteGlobal<Offline> {};
  using Filters = FilterSet<gf>;

  void Execute() override;
};

}  // namespace drelmoor
