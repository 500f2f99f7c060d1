#pragma once
// The finish panel's depth bar (a component of the global entity OverDistanceRunner, from the
// scene through OverDistanceUIAdapter). While the bar fills, the same entity carries an Energy
// whose value, 0 to 1, is the share of the map the run got down.

#include <memory>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "framework/cmp_adapter.h"
#include "framework/component.h"

namespace drelmoor {

struct OverDistanceUI : IComponent {
  // The marker riding on the bar; its child 1 holds the depth label.
  engine::ObjectRef point;
  // The bar's fill, filled horizontally.
  engine::Ref<engine::Image> fg;
  // The map's bottom depth in metres, set when the finish panel is built.
  int max = 0;
};

// Fills OverDistanceUI from the scene objects set on it: the marker itself and the image on the
// fill object. An object left unset leaves that field as `value` has it (a new OverDistanceUI
// when `value` is unset).
class OverDistanceUIAdapter : public CmpAdapter<OverDistanceUI> {
 public:
  engine::ObjectRef point;
  engine::ObjectRef fg;

  void Add(const EntityPtr& entity) override {
    if (!value) value = std::make_shared<OverDistanceUI>();
    if (point) value->point = point;
    if (engine::GameObject* o = fg.get()) value->fg = o->GetComponent<engine::Image>();
    CmpAdapter<OverDistanceUI>::Add(entity);
  }
};

}  // namespace drelmoor
