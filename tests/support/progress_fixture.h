#pragma once
// A live engine with a store and a world whose global entity 0 carries the progress components.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/store.h"
#include "framework/runner.h"
#include "framework/world.h"
#include "game/digsite/auto_dig_limit.h"
#include "game/progression/gold.h"
#include "game/progression/level.h"
#include "game/progression/prop_count.h"
#include "game/setup/offline/offline.h"
#include "game/setup/progress/lv_data.h"

namespace drelmoor::testing {

class ProgressFixture : public ::testing::Test {
 protected:
  ProgressFixture() {
    engine::SetLogQuiet(true);
    Runner::world.reset();
    UseStore("");
  }
  ~ProgressFixture() override { Runner::world.reset(); }

  // Replaces the engine's store by one at `path` ("" keeps it in memory).
  void UseStore(const std::string& path) { e.store(std::make_unique<engine::Store>(path)); }
  engine::Store& store() { return *e.store(); }

  // Global entity 0 of `w` with the components the progress and offline commands use.
  static EntityPtr Compose(World& w) {
    EntityPtr g = w.GetGlobal(0);
    g->Add<Gold>();
    g->Add<Level>();
    g->Add<PropCount>();
    g->Add<LvData>();
    g->Add<AutoDigLimit>();
    g->Add<Offline>();
    return g;
  }

  // Queues one `C` and runs it in the next frame's command drain.
  template <class C>
  void Run() {
    world.AddCommand<C>();
    world.Update(0);
  }

  engine::Engine e;
  World world;
  EntityPtr g = Compose(world);
};

}  // namespace drelmoor::testing
