#pragma once
// Hands the run's collected gold labels to the replay on the result screen: kind after kind in
// the order the kinds were first found, each kind's labels in the order they were collected.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/item.h"
#include "game/progression/gold.h"

namespace drelmoor {

class RunOverUI : public CommondSystem {
 public:
  struct gf : IFilteGlobal<ItemCollection, Gold> {};
  using Filters = FilterSet<gf>;
  void Execute() override;

  // Seconds between two replayed finds.
  static constexpr float kReplayStep = 0.1f;
};

}  // namespace drelmoor
