#pragma once
// The drop-in of the game's pop-up panels: the panel starts one screen height below its place
// and bounces up into it.

#include <functional>

#include "engine/core/game_object.h"
#include "framework/entity.h"

namespace drelmoor {

class World;

struct AnimateUI {
  // How long the drop-in takes, in seconds.
  static constexpr float kDuration = 0.8f;

  // Moves `obj` (an interface object whose place is its parent's origin) to one screen height
  // below its parent's origin and tweens it back to the origin with the bounce easing, through
  // a new entity of `world`. On arrival the entity leaves the world (the object stays) and
  // `action` runs when set. Returns the entity; without an object nothing moves, `action` runs
  // at once and the result is null.
  static EntityPtr Animate(World& world, engine::GameObject* obj,
                           std::function<void()> action = nullptr);
};

}  // namespace drelmoor
