#pragma once
// Updates a test's world in the engine's update step, as the game's runner does, so a test's
// frames run the world first and the engine's delayed continuations after it.

#include "engine/core/behaviour.h"
#include "framework/world.h"

namespace drelmoor::testing {

class WorldDriver : public engine::Behaviour {
 public:
  explicit WorldDriver(World& w) : world(w) {}
  void Update(float dt) override { world.Update(dt); }
  World& world;
};

}  // namespace drelmoor::testing
