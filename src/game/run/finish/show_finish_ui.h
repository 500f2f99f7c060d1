#pragma once
// The finish panel: how far down the map the run got (a bar that fills in one second), the gold
// earned, and the offer to multiply it by a rate drawn for this panel (5 on 12 draws in 100,
// else 2) for a rewarded advert. A run that reached the map's bottom levels up here.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/run/over_ui.h"

namespace drelmoor {

class ShowFinishUI : public CommondSystem {
 public:
  struct GF : IFilteGlobal<OverUI> {};
  using Filters = FilterSet<GF>;
  void Execute() override;

  // Out of 100 draws, the ones below this offer the high rate.
  static constexpr int kHighRateChance = 12;
  static constexpr int kHighRate = 5;
  static constexpr int kLowRate = 2;
};

}  // namespace drelmoor
