#pragma once
// After a run's gold is booked: when the balance buys nothing, a free-upgrade offer may appear on
// one of the upgrades that still have levels to go.

#include <functional>

#include "framework/filter.h"
#include "framework/system.h"
#include "game/progression/prop_count.h"

namespace drelmoor {

// When the balance covers no upgrade's price, draws 0..99 and, below kOfferChance, walks the
// upgrades below their top level in id order, drawing 0..99 for each: the first draw below that
// upgrade's chance (kChances) puts a pending offer on it. Saves the progress either way, unless
// the balance could buy something.
class CheckPropbounsAd : public CommondSystem {
 public:
  struct GF : IFilteGlobal<PropCount> {};
  using Filters = FilterSet<GF>;
  void Execute() override;

  // Percent chance that an offer is looked for at all.
  static constexpr int kOfferChance = 60;
  // Percent chance of each upgrade, by PropId.
  static constexpr int kChances[kPropCount] = {40, 20, 40};

  // Where the draws of 0..99 come from; empty: the engine's seeded random source. Tests set it.
  static std::function<int()> draw;
};

}  // namespace drelmoor
