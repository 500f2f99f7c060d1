#pragma once
// A spinner: turns its object about the z axis by half a turn per second, counter-clockwise.

#include "engine/core/behaviour.h"

namespace drelmoor {

class Rotate : public engine::Behaviour {
 public:
  // Degrees per second.
  static constexpr float kDegreesPerSecond = 180;

  void Update(float dt) override;
};

}  // namespace drelmoor
