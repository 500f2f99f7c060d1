#pragma once
// The dig counter of the HUD (a component of global entity 0): the text of digs used and
// allowed, with an icon beside it, the pair centred on their parent.

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "framework/cmp_adapter.h"
#include "framework/component.h"

namespace drelmoor {

struct DigInfoUI : IComponent {
  // The gap between the text and the icon, in logical pixels.
  float space = 13.5f;
  // The rectangle of the counter's text label.
  engine::Ref<engine::RectTransform> txt;
  // The rectangle of the icon.
  engine::Ref<engine::RectTransform> img;
};

// Fills DigInfoUI from the scene objects set on it: the rect transform of `txt` and of `img`. An
// object left unset leaves that field as `value` has it (a new DigInfoUI when `value` is unset;
// `space` comes from `value`).
class DigInfoUIAdapter : public CmpAdapter<DigInfoUI> {
 public:
  engine::ObjectRef txt;
  engine::ObjectRef img;

  void Add(const EntityPtr& entity) override;
};

}  // namespace drelmoor
