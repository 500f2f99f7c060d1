#pragma once
// Fades the gold labels of finds with their entity's opacity.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/progression/item_gold_ui.h"
#include "toolkit/animators/animator_components.h"

namespace drelmoor {

// The find's picture and both styles of its amount keep their colours and take the entity's
// `Alpha.value` as their opacity.
class SyncItemAlphaSystem : public UpdateSystem {
 public:
  struct CF : IFilteComponent<Alpha, ItemGoldUI> {};
  using Filters = FilterSet<CF>;
  void update(float tick) override;
};

}  // namespace drelmoor
