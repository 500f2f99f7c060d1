#pragma once
// The offline earnings popup's parts on global entity 0: the plain amount, the tripled amount on
// the video button, the take-it button and the video button.

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/cmp_adapter.h"
#include "framework/component.h"

namespace drelmoor {

struct OffLineTipUI : IComponent {
  engine::ObjectRef parent;
  engine::Ref<engine::Text> total;
  engine::Ref<engine::Text> doubleTxt;
  engine::Ref<engine::Button> normalBtn;
  engine::Ref<engine::Button> doubleBtn;
};

// The scene sets the parts on `value`.
class OffLineTipUIAdapter : public CmpAdapter<OffLineTipUI> {};

}  // namespace drelmoor
