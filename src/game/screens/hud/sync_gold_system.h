#pragma once
// Shows the gold balance on the HUD's "GoldTxt" label every frame, and the pending earnings on
// the result screen while there are any.

#include "framework/filter.h"
#include "framework/gobject_ref.h"
#include "framework/system.h"
#include "game/progression/gold.h"

namespace drelmoor {

// The result screen's added-gold label (`OverUI.addedGold`) is shown exactly while `Gold.add`
// is above 0.
class SyncGoldSystem : public UpdateSystem {
 public:
  struct GF : IFilteGlobal<GObjectRef, Gold> {};
  using Filters = FilterSet<GF>;
  void update(float tick) override;
};

}  // namespace drelmoor
