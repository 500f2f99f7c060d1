#pragma once
// The result screen's parts (a component of global entity 0, from the scene through OverUIAdp).

#include <memory>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "framework/cmp_adapter.h"
#include "framework/component.h"

namespace drelmoor {

struct OverUI : IComponent {
  // The result screen.
  engine::ObjectRef owener;
  // The caption above the result grid, shown once the finds have flown in.
  engine::ObjectRef collectTxt;
  // The finish panel.
  engine::ObjectRef interalOverUI;
  // The result screen's dark backdrop behind the finish panel and the discovery popups.
  engine::ObjectRef FadeUI;
  // The pending earnings, shown while they are above 0 (the HUD draws it).
  engine::Ref<engine::Text> addedGold;
  // The offered multiplier ("X2", "X5").
  engine::Ref<engine::Text> rateTxt;
};

// Fills OverUI from the scene objects set on it: the objects themselves, and the text label on
// each label object. An object left unset leaves that field as `value` has it (a new OverUI when
// `value` is unset).
class OverUIAdp : public CmpAdapter<OverUI> {
 public:
  engine::ObjectRef owener;
  engine::ObjectRef collectTxt;
  engine::ObjectRef interalOverUI;
  engine::ObjectRef FadeUI;
  engine::ObjectRef addedGold;
  engine::ObjectRef rateTxt;

  void Add(const EntityPtr& entity) override {
    if (!value) value = std::make_shared<OverUI>();
    if (owener) value->owener = owener;
    if (collectTxt) value->collectTxt = collectTxt;
    if (interalOverUI) value->interalOverUI = interalOverUI;
    if (FadeUI) value->FadeUI = FadeUI;
    if (engine::GameObject* o = addedGold.get()) value->addedGold = o->GetComponent<engine::Text>();
    if (engine::GameObject* o = rateTxt.get()) value->rateTxt = o->GetComponent<engine::Text>();
    CmpAdapter<OverUI>::Add(entity);
  }
};

}  // namespace drelmoor
