#pragma once
// Helpers for tests that run a bare world on a live engine: the behaviour that updates the world
// in the engine's update step (as the game's runner does, so a frame runs the world first and the
// engine's delayed continuations after it), running frames until something holds, and the
// commands waiting in the queue.

#include <functional>
#include <typeinfo>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "framework/world.h"

namespace drelmoor::testing {

class WorldDriver : public engine::Behaviour {
 public:
  explicit WorldDriver(World& w) : world(w) {}
  void Update(float dt) override { world.Update(dt); }
  World& world;
};

// One engine frame in which `world` updates between the behaviours' update and the due
// continuations, so destruction requested during the world's update is carried out at its end.
inline void FrameWithWorld(engine::Engine& e, World& world, float dt) {
  e.BeginFrame(dt);
  e.StartAndUpdate();
  world.Update(dt);
  e.RunDueContinuations();
  e.LateUpdate();
  e.EndFrame();
}

// Steps `e` by `tick` until `done` holds, for at most `seconds`; tells whether it came to hold.
inline bool RunUntil(engine::Engine& e, float tick, const std::function<bool()>& done,
                     float seconds) {
  for (float t = 0; t < seconds; t += tick) {
    if (done()) return true;
    e.Step(tick);
  }
  return done();
}

// The types of the commands queued in `world`, in queue order.
inline std::vector<const std::type_info*> QueuedTypes(const World& world) {
  std::vector<const std::type_info*> out;
  for (const auto& cmd : world.cmdSystems()) out.push_back(&typeid(*cmd));
  return out;
}

}  // namespace drelmoor::testing
