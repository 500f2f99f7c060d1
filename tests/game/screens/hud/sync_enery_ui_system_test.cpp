// The energy bar: fill and percentage.

#include "game/screens/hud/sync_enery_ui_system.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "framework/world.h"

namespace drelmoor {
namespace {

// Sets the energy, runs one update per case, and compares the bar's fill and the rounded
// percentage text.
TEST(SyncEneryUISystemTest, TheBarFillsWithTheEnergyAndThePercentRoundsHalvesDown) {
  engine::Engine e;
  World world;
  auto g = world.GetGlobal(0);
  auto energy = g->Add<Energy>();
  auto ui = g->Add<EnergyUI>();
  ui->fornt = engine::GameObject::Create("energyFill")->AddComponent<engine::Image>();
  ui->precent = engine::GameObject::Create("energyPercent")->AddComponent<engine::Text>();
  world.AddUpdate<SyncEneryUISystem>();
  struct Case {
    float value;
    const char* shown;
  };
  // 0.125 and 0.875 are exact in binary, so they give true halves: 12.5 shows 12 and 87.5 shows
  // 87. Rounding halves to even would give 88 for the second. The fill keeps the unrounded value.
  for (const Case& c : {Case{0, "0%"}, Case{0.125f, "12%"}, Case{0.13f, "13%"}, Case{0.875f, "87%"},
                        Case{0.876f, "88%"}, Case{1, "100%"}}) {
    energy->value = c.value;
    world.Update(0.016f);
    EXPECT_EQ(ui->precent->text, c.shown) << c.value;
    EXPECT_FLOAT_EQ(ui->fornt->fillAmount, c.value);
  }
}

}  // namespace
}  // namespace drelmoor
