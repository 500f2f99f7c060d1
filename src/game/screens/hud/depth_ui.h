#pragma once
// The depth gauge of the HUD (a component of global entity 0): the current, best and bottom
// depths and the two markers that slide along the gauge.

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "framework/cmp_adapter.h"
#include "framework/component.h"

namespace drelmoor {

struct DepthUI : IComponent {
  // The current depth.
  engine::Ref<engine::Text> movedTxt;
  // The marker of the current depth; its local y runs from +750 (surface) to -750 (bottom).
  engine::ObjectRef moved;
  // The depth of the map's bottom.
  engine::Ref<engine::Text> finalTxt;
  // The best depth reached.
  engine::Ref<engine::Text> bestTxt;
  // The best-depth marker (placed by the finish screen).
  engine::ObjectRef best;
};

// Fills DepthUI from the scene objects set on it: the text label on each label object, the
// marker objects themselves. An object left unset leaves that field as `value` has it (a new
// DepthUI when `value` is unset).
class DepthUIAdapter : public CmpAdapter<DepthUI> {
 public:
  engine::ObjectRef movedTxt;
  engine::ObjectRef moved;
  engine::ObjectRef finalTxt;
  engine::ObjectRef bestTxt;
  engine::ObjectRef best;

  void Add(const EntityPtr& entity) override;
};

}  // namespace drelmoor
