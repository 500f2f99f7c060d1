#pragma once
// Fills CharaterUI from the scene: the animator on the miner's picture and the holder that turns
// it. An object left unset leaves that field as `value` has it (a new CharaterUI when `value` is
// unset).

#include <memory>

#include "engine/core/game_object.h"
#include "framework/cmp_adapter.h"
#include "game/screens/skins/charater_ui.h"

namespace drelmoor {

class CharaterUIAdapter : public CmpAdapter<CharaterUI> {
 public:
  // The object whose engine::Animator plays the miner's animations.
  engine::ObjectRef animator;
  // The holder of the picture.
  engine::ObjectRef parent;

  void Add(const EntityPtr& entity) override;
};

}  // namespace drelmoor
