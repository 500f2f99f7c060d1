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
#include "framework/world.h"
#include "support/world_fixture.h"

namespace drelmoor {

class RunEndFixture : public testing::WorldFixture {
 protected:
  static constexpr float kTick = 0.02f;

  RunEndFixture() : WorldFixture(kTick) {}
};

}  // namespace drelmoor
