#pragma once
// A bare world for the run's end: an engine whose frames update the world the way the game's
// runner does (world first, then the engine's delayed continuations), and helpers to run it for
// a while.

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "framework/world.h"
#include "support/world_driver.h"

namespace drelmoor {

using testing::WorldDriver;

class RunEndFixture : public ::testing::Test {
 protected:
  static constexpr float kTick = 0.02f;

  RunEndFixture() {
    engine::SetLogQuiet(true);
    engine::GameObject::Create("driver")->AddComponent<WorldDriver>(world);
    g = world.GetGlobal(0);
  }

  void Frame() { e.Step(kTick); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Runs frames until `done` holds, for at most `seconds`; tells whether it came to hold.
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    return testing::RunUntil(e, kTick, done, seconds);
  }
  // The types of the queued commands, in queue order.
  std::vector<const std::type_info*> Queued() const { return testing::QueuedTypes(world); }

  engine::Engine e;
  World world;
  EntityPtr g;
};

}  // namespace drelmoor
