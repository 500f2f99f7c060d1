// The power meter's needle swings with its oscillator.

#include "game/screens/hud/sync_loop_value_system.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "framework/world.h"

namespace drelmoor {
namespace {

TEST(SyncLoopValueSystemTest, TheNeedleTurnsBy120DegreesPerUnitOfTheSwing) {
  engine::Engine e;
  World world;
  // The needle's global is not global 0: the system finds the global carrying both.
  world.GetGlobal(0)->Add<RenderdObject>();
  auto hand = world.AddEntity();
  world.globals.push_back(hand->Id);
  engine::GameObject* dial = engine::GameObject::Create("meterDial");
  dial->localRotation(30);
  engine::GameObject* needle = engine::GameObject::Create("meterNeedle", dial);
  hand->Add<RenderdObject>()->value = needle;
  world.AddUpdate<SyncLoopValueSystem>();
  world.Update(0.016f);
  EXPECT_EQ(needle->localRotation(), 0);  // no swing yet: nothing to follow

  auto loop = hand->Add<LoopValue>();
  for (float v : {0.5f, -1.0f, 1.0f, 0.0f}) {
    loop->value = v;
    world.Update(0.016f);
    EXPECT_FLOAT_EQ(needle->localRotation(), v * 120) << v;
  }
}

}  // namespace
}  // namespace drelmoor
