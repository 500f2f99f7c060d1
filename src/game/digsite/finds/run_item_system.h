#pragma once
// The result flight: after a run the collected gold labels fly up one by one, one every
// TimeCount.time seconds, each adding its gold to the pending earnings and its kind to the
// result list. When the last has flown, the flight's components leave global entity 0.

#include "framework/entity.h"
#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/item.h"
#include "game/run/over_head_ui.h"
#include "toolkit/animators/animator_components.h"

namespace drelmoor {

class RunItemSystem : public UpdateSystem {
 public:
  struct GF : IFilteGlobal<ItemRun, TimeCount, OverHeadUI> {};
  using Filters = FilterSet<GF>;
  void update(float tick) override;

  // Counts `label`'s kind in the result list: a new entry the first time the kind shows (which
  // also registers a first discovery of the kind), one more on its entry afterwards.
  void ShowOverHead(const EntityPtr& label);

 private:
  void Fly(const EntityPtr& label);
};

}  // namespace drelmoor
