#pragma once
// A live engine with an in-memory store and a world whose global entity 0 carries the gold and
// level state; the frame systems that tweens and labels need are registered on request.

#include <gtest/gtest.h>

#include <memory>

#include "support/world_fixture.h"
#include "engine/core/engine.h"
#include "engine/platform/store.h"
#include "framework/runner.h"
#include "framework/world.h"
#include "game/progression/gold.h"
#include "game/progression/level.h"
#include "game/progression/prop_count.h"
#include "game/setup/progress/lv_data.h"
#include "toolkit/animators/scale_anim_system.h"
#include "toolkit/sync/remove_entity_system.h"
#include "toolkit/sync/remove_renderd_system.h"
#include "toolkit/sync/sync_position_system.h"
#include "toolkit/sync/sync_scale_system.h"
#include "toolkit/tweens/move_to_system.h"
#include "toolkit/tweens/scale_to_system.h"

namespace drelmoor::testing {

class EconomyFixture : public WorldFixture {
 protected:
  EconomyFixture() : WorldFixture(0.05f) {
    UseStore();
    gold = g->Add<Gold>();
    level = g->Add<Level>();
    g->Add<PropCount>();
    data = g->Add<LvData>();
  }
  // The systems that move, scale and end entities, in the game's frame order.
  void AddMotionSystems() {
    world.AddUpdate<ScaleAnimSystem>();
    world.AddUpdate<MoveToSystem>();
    world.AddUpdate<ScaleToSystem>();
    world.AddUpdate<SyncScaleSystem>();
    world.AddUpdate<SyncPositionSystem>();
    world.AddUpdate<RemoveRenderdSystem>();
    world.AddUpdate<RemoveEntitySystem>();
  }
  std::shared_ptr<Gold> gold;
  std::shared_ptr<Level> level;
  std::shared_ptr<LvData> data;
};

}  // namespace drelmoor::testing
