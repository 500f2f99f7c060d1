// The HUD's gold label follows the balance.

#include "game/screens/hud/sync_gold_system.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "framework/world.h"
#include "game/run/over_ui.h"

namespace drelmoor {
namespace {

// Checks both labels the gold system writes: the HUD's balance, found by name in the global's
// object map, and the result screen's pending gold. Each test changes the Gold component, runs one
// update and reads the text.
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

TEST(SyncGoldSystemTest, TheResultScreenShowsThePendingGoldOnlyWhileThereIsSome) {
  engine::Engine e;
  World world;
  auto g = world.GetGlobal(0);
  // The map stays empty, so the pending gold is handled even without a HUD label.
  g->Add<GObjectRef>();
  auto gold = g->Add<Gold>();
  auto* added = engine::GameObject::Create("addedGold")->AddComponent<engine::Text>();
  g->Add<OverUI>()->addedGold = added;
  world.AddUpdate<SyncGoldSystem>();
  struct Case {
    int add;
    bool shown;
    const char* text;
  };
  // At 0 the label is hidden yet its text is still written as "$0". A negative amount hides it as
  // well, and the null text leaves the wording unchecked there.
  for (const Case& c :
       {Case{0, false, "$0"}, Case{1234567, true, "$1,234,567"}, Case{-5, false, nullptr}}) {
    gold->add = c.add;
    world.Update(0.016f);
    EXPECT_EQ(added->gameObject()->activeSelf(), c.shown) << c.add;
    if (c.text) {
      EXPECT_EQ(added->text, c.text);
    }
  }
}

}  // namespace
}  // namespace drelmoor
