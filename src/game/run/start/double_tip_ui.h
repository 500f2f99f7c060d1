#pragma once
// The energy gathered towards the next double-earnings run, shown under the gold during a normal
// run (a component of global entity 0).

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/cmp_adapter.h"
#include "framework/component.h"

namespace drelmoor {

struct DoubleTipUI : IComponent {
  engine::ObjectRef parent;
  // The bar's background and its fill; the fill's width is its share of the background's.
  engine::Ref<engine::RectTransform> bg;
  engine::Ref<engine::RectTransform> fg;
  // The percentage.
  engine::Ref<engine::Text> txt;

  void active(bool v) const;
  // Shows energy `v` (0 to 1): the fill becomes v times as wide as the background (its height
  // stays), the label "{v × 100}%", rounded to the nearest integer with halves toward zero.
  void value(float v) const;
};

// Fills DoubleTipUI from the scene objects set on it: `parent` itself, the rect transforms of
// `bg` and `fg`, the text label on `txt`. An object left unset leaves that field as `value` has
// it (a new DoubleTipUI when `value` is unset).
class DoubleTipUIAdapter : public CmpAdapter<DoubleTipUI> {
 public:
  engine::ObjectRef parent;
  engine::ObjectRef bg;
  engine::ObjectRef fg;
  engine::ObjectRef txt;

  void Add(const EntityPtr& entity) override;
};

}  // namespace drelmoor
