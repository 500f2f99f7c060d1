// The in-run screen comes back at the bottom of the opening shaft, with the best-depth marker.

#include "game/run/finish/show_best.h"

#include <gtest/gtest.h>

#include "support/finish_fixture.h"

namespace drelmoor {
namespace {

class ShowBestTest : public FinishFixture {
 protected:
  ShowBestTest() {
    best = engine::GameObject::Create("depthBest");
    g->Add<DepthUI>()->best = best;
  }
  engine::GameObject* best = nullptr;
};

TEST_F(ShowBestTest, TheMarkerShowsOnlyWithABestDepthPlacedAlongTheWholeMap) {
  struct Case {
    int level, bestDepth;
    bool shown;
    float y;
  };
  // Map 0 is 54 rows deep: its middle row sits at the gauge's middle.
  const Case cases[] = {
      {0, 0, false, 0},
      {0, 27, true, 0},
      {0, 10, true, (0.5f - 10.0f / 54.0f) * 1500},
      {0, 54, true, -750},
      {3, 1, true, (0.5f - 1.0f / float(MapConfig().GetMap(3).max())) * 1500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bestDepth);
    refs->Get("GameUI")->SetActive(false);
    refs->Get("autoDig")->SetActive(false);
    best->SetActive(true);
    best->localPosition({0, 321, 0});
    level->value = c.level;
    player->bestDepth = c.bestDepth;
    RunNow<ShowBest>();
    EXPECT_TRUE(refs->Get("GameUI")->activeSelf());
    EXPECT_TRUE(refs->Get("autoDig")->activeSelf());
    EXPECT_EQ(best->activeSelf(), c.shown);
    if (c.shown) {
      EXPECT_NEAR(best->localPosition().y, c.y, 1e-3f);
    }
  }
}

}  // namespace
}  // namespace drelmoor
