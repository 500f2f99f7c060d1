#pragma once
// Books the pending gold (`Gold.add`) into the balance, reports it and saves the progress.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/progression/gold.h"

namespace drelmoor {

// Queued by the result screen's confirmation and by the collection-book gold award. A pending
// amount of 0 is booked all the same: the event goes out with 0 and the progress is saved.
class AddGold : public CommondSystem {
 public:
  struct GF : IFilteGlobal<Gold> {};
  using Filters = FilterSet<GF>;
  void Execute() override;
};

}  // namespace drelmoor
