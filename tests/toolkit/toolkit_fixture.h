#pragma once
// A live engine with an empty scene and a bare world; `Frame` runs one engine frame in which the
// world updates, so destruction requested during the update is carried out at its end.

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/world.h"

namespace drelmoor::testing {

class EngineWorldFixture : public ::testing::Test {
 protected:
  EngineWorldFixture() { engine::SetLogQuiet(true); }

  void Frame(float dt = 1.0f / 60) {
    e.BeginFrame(dt);
    e.StartAndUpdate();
    world.Update(dt);
    e.RunDueContinuations();
    e.LateUpdate();
    e.EndFrame();
  }

  engine::Engine e;
  World world;
};

}  // namespace drelmoor::testing
