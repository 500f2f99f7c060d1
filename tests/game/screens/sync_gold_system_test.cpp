// The HUD's gold label follows the balance.

#include "game/screens/hud/sync_gold_system.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "framework/world.h"

namespace drelmoor {
namespace {

TEST(SyncGoldSystemTest, TheGoldLabelShowsTheBalanceInTheGoldFormat) {
  engine::Engine e;
  engine::GameObject* label = engine::GameObject::Create("GoldTxt");
  auto* text = label->AddComponent<engine::Text>();
  World world;
  auto g = world.GetGlobal(0);
  g->Add<GObjectRef>()->objs["GoldTxt"] = label;
  auto gold = g->Add<Gold>();
  world.AddUpdate<SyncGoldSystem>();
  gold->value = 200;
  world.Update(0.016f);
  EXPECT_EQ(text->text, "$200");
  gold->value = 12345;
  world.Update(0.016f);
  EXPECT_EQ(text->text, "$12,345");
  // Without the label the system runs on and touches nothing.
  g->Get<GObjectRef>()->objs.clear();
  world.Update(0.016f);
  EXPECT_EQ(text->text, "$12,345");
}

}  // namespace
}  // namespace drelmoor
