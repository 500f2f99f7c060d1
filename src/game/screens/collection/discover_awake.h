#pragma once
// Start-up of the discovery popup: its continue button pays the bonus of the find shown (five
// times its gold, straight into the balance, saved at once), drops it from the list and presents the next.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/screens/collection/discover_ui.h"

namespace drelmoor {

class DiscoverAwake : public AwakeSystem {
 public:
  struct GF : IFilteGlobal<DiscoverUI> {};
  using Filters = FilterSet<GF>;
  void Execute() override;

  // The discovery bonus is this many times the find's gold.
  static constexpr int kBonusTimes = 5;
};

}  // namespace drelmoor
