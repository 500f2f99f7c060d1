// The depth bar follows its Energy: fill, marker place and the marker's depth.

#include "game/run/finish/sync_over_ui_system.h"

#include <gtest/gtest.h>

#include "support/finish_fixture.h"

namespace drelmoor {
namespace {

class SyncOverUISystemTest : public FinishFixture {
 protected:
  SyncOverUISystemTest() { world.AddUpdate<SyncOverUISystem>(); }
};

TEST_F(SyncOverUISystemTest, TheMarkerRidesOnTheFillsEndAndCountsTheDepth) {
  struct Case {
    float value;
    float x;
    const char* depth;
  };
  const Case cases[] = {
      {0, -kBarWidth / 2, "0"}, {0.25f, -kBarWidth / 4, "13"},
      {0.5f, 0, "26"},          {26.0f / 53.0f, (26.0f / 53.0f - 0.5f) * kBarWidth, "26"},
      {1, kBarWidth / 2, "53"},
  };
  bar->max = 53;
  auto energy = runner->Add<Energy>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    energy->value = c.value;
    world.Update(kTick);
    EXPECT_FLOAT_EQ(bar->fg->fillAmount, c.value);
    EXPECT_NEAR(bar->point->localPosition().x, c.x, 1e-3f);
    EXPECT_EQ(marker->text, c.depth);
  }

  // Once the bar's Energy is gone the bar keeps what it shows.
  runner->Remove<Energy>();
  energy->value = 0;
  world.Update(kTick);
  EXPECT_EQ(marker->text, "53");
  // Global 0's own Energy does not drive the bar.
  g->Add<Energy>()->value = 0.1f;
  world.Update(kTick);
  EXPECT_EQ(marker->text, "53");
}

}  // namespace
}  // namespace drelmoor
