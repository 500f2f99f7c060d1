#pragma once
// Shows the gold balance on the HUD's "GoldTxt" label every frame.

#include "framework/filter.h"
#include "framework/gobject_ref.h"
#include "framework/system.h"
#include "game/progression/gold.h"

namespace drelmoor {

class SyncGoldSystem : public UpdateSystem {
 public:
  struct GF : IFilteGlobal<GObjectRef, Gold> {};
  using Filters = FilterSet<GF>;
  void update(float tick) override;
};

}  // namespace drelmoor
