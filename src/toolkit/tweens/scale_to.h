#pragma once
// Scales an entity's Scale through a queue of steps (driven by ScaleToSystem).

#include "toolkit/tweens/tween.h"

namespace drelmoor {

// Idle stepIdx is 0.
struct ScaleTo final : TweenQueue<ScaleTo, 0> {};

}  // namespace drelmoor
