#pragma once
// The animated electricity of the start screen (a component of global entity 0). The game only
// ever switches it off, at the start of a run.

#include "engine/core/game_object.h"
#include "framework/cmp_adapter.h"
#include "framework/component.h"

namespace drelmoor {

struct ElectricityUI : IComponent {
  engine::ObjectRef anim;

  void active(bool v) const {
    if (engine::GameObject* o = anim.get()) o->SetActive(v);
  }
};

// Takes `anim` as set on it. An object left unset leaves that field as `value` has it (a new
// ElectricityUI when `value` is unset).
class ElectricityUIAdapter : public CmpAdapter<ElectricityUI> {
 public:
  engine::ObjectRef anim;

  void Add(const EntityPtr& entity) override;
};

}  // namespace drelmoor
