#pragma once
// A live engine with a store and a world whose global entity 0 carries the progress components.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/world_fixture.h"
#include "engine/core/engine.h"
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

class ProgressFixture : public WorldFixture {
 protected:
  ProgressFixture() {
    UseStore();
    Compose(world);
  }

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
};

}  // namespace drelmoor::testing
