#pragma once
// The auto-dig button of the HUD (a component of global entity 0): the uses left, or the video
// sign once they are used up.

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/cmp_adapter.h"
#include "framework/component.h"

namespace drelmoor {

struct AutoDigUI : IComponent {
  // "uses left/uses after a refill".
  engine::Ref<engine::Text> limitTxt;
  // The button; its press handler is bound at start-up.
  engine::Ref<engine::Button> autoDigBtn;
  // Behind the counter.
  engine::ObjectRef bg;
  // The video sign: with no use left the button asks for a rewarded video.
  engine::ObjectRef video;
};

// Fills AutoDigUI from the scene objects set on it: the text label on `limitTxt`, the button on
// `autoDigBtn`, `bg` and `video` themselves. An object left unset leaves that field as `value`
// has it (a new AutoDigUI when `value` is unset).
class AutoDigUIAdapter : public CmpAdapter<AutoDigUI> {
 public:
  engine::ObjectRef limitTxt;
  engine::ObjectRef autoDigBtn;
  engine::ObjectRef bg;
  engine::ObjectRef video;

  void Add(const EntityPtr& entity) override;
};

}  // namespace drelmoor
