#pragma once
// The drill (a component of the Bit global): the bit with its animator and light, and the pole
// that stretches from the gantry down to the bit.

#include "engine/core/game_object.h"
#include "engine/media/animator.h"
#include "framework/cmp_adapter.h"
#include "framework/component.h"

namespace drelmoor {

struct BitUI : IComponent {
  // The animator on the bit's object; the object carries the bit's sprite.
  engine::Ref<engine::Animator> bit;
  // The pole. Its sprite (on the object or below it) hangs from the pole's origin, so its
  // vertical scale sets how far down it reaches.
  engine::ObjectRef stretching;

  // Switches the bit's light (the first child of the bit's object) on or off.
  void activeLight(bool v) const {
    engine::Animator* animator = bit.get();
    if (!animator) return;
    if (engine::GameObject* light = animator->gameObject()->GetChild(0)) light->SetActive(v);
  }
};

// Fills BitUI from the scene objects set on it: the animator on `bit`, `stretching` itself. An
// object left unset leaves that field as `value` has it (a new BitUI when `value` is unset).
class BitUIAdapter : public CmpAdapter<BitUI> {
 public:
  engine::ObjectRef bit;
  engine::ObjectRef stretching;

  void Add(const EntityPtr& entity) override;
};

}  // namespace drelmoor
