#include "toolkit/scene/rotate.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace drelmoor {

void Rotate::Update(float dt) {
  // Kept within one turn so a spinner left running for hours keeps its precision.
  const float turned = gameObject()->localRotation() + kDegreesPerSecond * dt;
  gameObject()->localRotation(std::fmod(turned, 360.0f));
}

}  // namespace drelmoor
