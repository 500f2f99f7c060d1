#pragma once
// Shows the upgrade buttons every frame: which can be pressed, the price or "MAX", the advert
// icon of a pending free-upgrade offer, the red marker with how many further levels the balance
// pays for, and the current effects.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/progression/gold.h"
#include "game/progression/prop_count.h"
#include "game/progression/upgrades/prop_txt_ui.h"

namespace drelmoor {

class SyncPropUISystem : public UpdateSystem {
 public:
  struct cf : IFilteGlobal<PropTxtUI, PropCount, Gold> {};
  using Filters = FilterSet<cf>;
  void update(float tick) override;

  // How many levels of upgrade `id`, one after the other from its current level, the balance
  // pays for while leaving at least one coin: a price that uses the balance up exactly is not
  // counted. Never more than the levels left below the top. `global` supplies the level and the
  // hole price lists (Level, PropConfig); the dig and offline prices come from CaculateCast.
  static int getLastCount(const Entity& global, const PropCount& count, const Gold& gold, int id);

  // A free-upgrade offer is pending on an upgrade whose counter is above this.
  static constexpr int kOfferAbove = 4;
};

}  // namespace drelmoor
