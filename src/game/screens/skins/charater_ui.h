#pragma once
// The miner's picture (a component of global entity 0, from the scene): plays its animations and
// turns it to face the dig side.

#include "engine/core/game_object.h"
#include "engine/media/animator.h"
#include "framework/component.h"

namespace drelmoor {

struct CharaterUI : IComponent {
  engine::Ref<engine::Animator> animator;
  // The transform holding the miner's picture.
  engine::ObjectRef parent;

  void Dig();    // "DigAnim"
  void Idle();   // "Idle"
  void Stand();  // "Idle1"
  // -1 or 1: the holder's x scale becomes -dir, so the miner faces the other way for the other
  // sign.
  void dir(int value);
};

}  // namespace drelmoor
