// The full-screen fade takes the global's opacity.

#include "game/screens/hud/sync_fade_ui_system.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "framework/world.h"

namespace drelmoor {
namespace {

// Runs the system at two opacities and reads the image's colour back. The three colour channels
// differ from one another, so a swapped or overwritten channel would show; the second update
// proves that a full fade-out to 0 is written too.
TEST(SyncFadeUISystemTest, TheFadeKeepsItsColourAndTakesTheOpacity) {
  engine::Engine e;
  World world;
  auto g = world.GetGlobal(0);
  auto alpha = g->Add<Alpha>();
  auto* image = engine::GameObject::Create("FadeUI")->AddComponent<engine::Image>();
  image->color = {0.1f, 0.2f, 0.3f, 1};
  g->Add<FadeUI>()->img = image;
  world.AddUpdate<SyncFadeUISystem>();
  alpha->value = 0.4f;
  world.Update(0.016f);
  EXPECT_EQ(image->color, (engine::Color{0.1f, 0.2f, 0.3f, 0.4f}));
  alpha->value = 0;
  world.Update(0.016f);
  EXPECT_EQ(image->color.a, 0);
}

}  // namespace
}  // namespace drelmoor
