// The finish panel: depth bar, gold texts, the drawn rate and the level-up of a run that reached
// the map's bottom.

#include "game/run/finish/show_finish_ui.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/random.h"
#include "game/digsite/energy.h"
#include "game/digsite/miner/add_energy_system.h"
#include "game/progression/animate_ui.h"
#include "game/progression/lv_up.h"
#include "game/progression/prop_count.h"
#include "game/progression/show_lv_up_ui.h"
#include "game/run/finish/over_buttons.h"
#include "game/run/finish/sync_over_ui_system.h"
#include "game/run/restart/re_start_game.h"
#include "game/setup/progress/lv_data.h"
#include "support/finish_fixture.h"
#include "toolkit/sync/sync_position_system.h"
#include "toolkit/tweens/move_to_system.h"

namespace drelmoor {
namespace {

// A seed whose first rate draw (an int from 0 to 99) is `draw`.
uint64_t SeedDrawing(int draw) {
  for (uint64_t seed = 1; seed < 100000; ++seed) {
    engine::Random probe(seed);
    if (probe.Range(0, 100) == draw) return seed;
  }
  ADD_FAILURE() << "no seed draws " << draw;
  return 0;
}

class ShowFinishUITest : public FinishFixture {
 protected:
  ShowFinishUITest() {
    world.AddUpdate<MoveToSystem>();
    world.AddUpdate<AddEnergySystem>();
    world.AddUpdate<SyncPositionSystem>();
    world.AddUpdate<SyncOverUISystem>();
  }
  bool Queues(const std::type_info& type) const {
    for (const std::type_info* t : Queued())
      if (*t == type) return true;
    return false;
  }
};

TEST_F(ShowFinishUITest, OnTheFirstMapADepthOf26FillsTheBarToJustUnderHalfInOneSecond) {
  player->depth = 26;
  world.AddCommand<ShowFinishUI>();
  Frame();
  EXPECT_EQ(TextOf("DistanceMaxTxt"), "<b>53m</b>");
  EXPECT_EQ(bar->max, 53);
  EXPECT_TRUE(over->interalOverUI->activeSelf());
  EXPECT_TRUE(over->FadeUI->activeSelf());
  EXPECT_FALSE(over->collectTxt->activeSelf());
  EXPECT_EQ(level->value, 0);

  // The bar waits, empty, while the panel drops in.
  auto energy = runner->Get<Energy>();
  ASSERT_TRUE(energy);
  EXPECT_FLOAT_EQ(energy->value, 0);
  EXPECT_EQ(marker->text, "0");
  ASSERT_TRUE(RunUntil([&] { return energy->adding > 0; }, 1.5f));
  EXPECT_NEAR(e.time(), AnimateUI::kDuration, 2 * kTick);
  const float progress = 26.0f / 53.0f;
  // The fill starts in the frame the panel landed.
  EXPECT_LE(bar->fg->fillAmount, progress * kTick + 1e-6f);

  // Then it fills to 26/53 in one second while the marker counts up to 26.
  const double landed = e.time();
  int shown = 0;
  bool counted = true;
  while (runner->Has<Energy>() && e.time() - landed < 2) {
    Frame();
    const int now = std::stoi(marker->text);
    counted = counted && now >= shown;
    shown = now;
  }
  EXPECT_TRUE(counted);
  EXPECT_FALSE(runner->Has<Energy>());
  EXPECT_NEAR(e.time() - landed, 1.0, 3 * kTick);
  EXPECT_NEAR(bar->fg->fillAmount, progress, 1e-4f);
  EXPECT_LT(bar->fg->fillAmount, 0.5f);
  EXPECT_EQ(marker->text, "26");
}

TEST_F(ShowFinishUITest, AReachedBottomLevelsUpAndTheContinueOpensTheMapUnlockedScreen) {
  struct Case {
    int depth;
    bool levelsUp;
  };
  for (const Case c : {Case{52, false}, Case{53, true}, Case{60, true}}) {
    SCOPED_TRACE(c.depth);
    player->depth = c.depth;
    RunNow<ShowFinishUI>();
    EXPECT_EQ(Queues(typeid(LvUp)), c.levelsUp);
    // Without the upgrade counters the level-up is dropped here.
    Frame();
  }

  // With map 1 still locked, the level-up opens it and the continue shows it.
  g->Add<PropCount>();
  g->Add<LvData>();
  player->depth = 53;
  level->value = 0;
  level->isUp = false;
  world.AddCommand<ShowFinishUI>();
  Frame();
  EXPECT_EQ(level->value, 1);
  ASSERT_TRUE(level->isUp);
  OverButtons::Continue(world);
  EXPECT_TRUE(Queues(typeid(ShowLvUpUI)));
  EXPECT_FALSE(Queues(typeid(ReStartGame)));
}

TEST_F(ShowFinishUITest, TheRateIsFiveOnTwelveDrawsInAHundredAndTheGoldTextsUseIt) {
  struct Case {
    int draw;
    int rate;
    const char* doubled;
  };
  const Case cases[] = {{0, 5, "$6,170"}, {11, 5, "$6,170"}, {12, 2, "$2,468"}, {99, 2, "$2,468"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    gold->add = 1234;
    e.random().InitState(SeedDrawing(c.draw));
    RunNow<ShowFinishUI>();
    EXPECT_EQ(offer->rate, c.rate);
    EXPECT_EQ(over->rateTxt->text, std::string("X").append(std::to_string(c.rate)));
    EXPECT_EQ(TextOf("OverText"), "<b>$1,234</b>");
    EXPECT_EQ(doubleBtn->GetChild(1)->GetComponent<engine::Text>()->text, c.doubled);
    // No rewarded advert is ready, so the offer stays hidden.
    EXPECT_FALSE(doubleBtn->activeSelf());
  }
}

}  // namespace
}  // namespace drelmoor
