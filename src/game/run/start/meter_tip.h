#pragma once
// The bonus depth beside the lift ("+5M") and the start button (a component of global entity 0).

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "framework/cmp_adapter.h"
#include "framework/component.h"
#include "toolkit/scene/btn_on_tap.h"

namespace drelmoor {

struct MeterTip : IComponent {
  // The bonus depth label; its object carries a SceneScaleTo that pops it in and out.
  engine::Ref<engine::Text> meterTip;
  // The start button; it fires the moment it is pressed down.
  engine::Ref<BtnOnTap> startBtn;

  // The label's object is always made active; then it scales to 1 (true) or to 0 (false). It
  // never becomes inactive: hidden means scaled to nothing.
  void active(bool v) const;
};

// Fills MeterTip from the scene objects set on it: the text label on `meterTip`, the BtnOnTap on
// `startBtn`. An object left unset leaves that field as `value` has it (a new MeterTip when
// `value` is unset).
class MeterTipAdapter : public CmpAdapter<MeterTip> {
 public:
  engine::ObjectRef meterTip;
  engine::ObjectRef startBtn;

  void Add(const EntityPtr& entity) override;
};

}  // namespace drelmoor
