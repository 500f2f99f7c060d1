#pragma once
// Moves an entity's Position through a queue of steps (driven by MoveToSystem).

#include "toolkit/tweens/tween.h"

namespace drelmoor {

// Idle stepIdx is -1.
struct MoveTo final : TweenQueue<MoveTo, -1> {};

}  // namespace drelmoor
