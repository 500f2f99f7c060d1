// The feel of the real main scene: the run's total counts the gold labels as they land, booked
// gold counts up on the balance label while the balance and the store hold it at once, and a
// purchase pops its effect, bursts sparks from its button and counts its price up.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/runner.h"
#include "framework/world.h"
#include "game/progression/add_gold.h"
#include "game/progression/anim_gold_ui.h"
#include "game/progression/gold.h"
#include "game/progression/prop_count.h"
#include "game/screens/feel/feel.h"
#include "game/setup/global_name.h"
#include "game/setup/progress/keys.h"
#include "support/main_scene_fixture.h"

namespace drelmoor {
namespace {

constexpr float kDt = 1.0f / 60;

class FeelSceneTest : public testing::MainSceneFixture {
 protected:
  FeelSceneTest() { e.random().InitState(3); }

  // Loads the scene and lets start-up finish on the start screen.
  void Load() {
    ASSERT_TRUE(e.LoadSceneNow("Main"));
    ASSERT_TRUE(StepUntil(
        [&] {
          g = Runner::world ? Runner::world->GetGlobal(0) : nullptr;
          return g && g->Has<Gold>() && g->Has<RunTotal>() && Obj("StartUI")->activeInHierarchy();
        },
        2));
    Steps(5);
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) e.Step(kDt);
  }
  bool StepUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
      if (done()) return true;
      e.Step(kDt);
    }
    return done();
  }
  std::string Text(const std::string& name) {
    auto* t = Obj(name)->GetComponent<engine::Text>();
    return t ? t->text : "<no text>";
  }
  int ActiveCount(const std::string& stem, int n) {
    int active = 0;
    for (int i = 0; i < n; ++i) active += Obj(stem + std::to_string(i))->activeInHierarchy();
    return active;
  }

  EntityPtr g;
};

TEST_F(FeelSceneTest, TheRunsTotalTakesInEachLabelAsItLands) {
  ASSERT_NO_FATAL_FAILURE(Load());
  Obj("GameUI")->SetActive(true);
  auto total = g->Get<RunTotal>();
  AnimGoldUI::Run(*Runner::world, {0, -200, 0}, 30, ItemType::amber);
  Steps(2);
  AnimGoldUI::Run(*Runner::world, {100, -300, 0}, 125, ItemType::ruby1);
  Steps(2);
  // Both labels are still on their way up.
  EXPECT_EQ(total->gold, 0);
  ASSERT_TRUE(StepUntil([&] { return total->gold == 30; }, 2)) << total->gold;
  EXPECT_EQ(Text("runTotalTxt"), "+$30");
  ASSERT_TRUE(StepUntil([&] { return total->gold == 155; }, 1)) << total->gold;
  Steps(1);
  EXPECT_EQ(Text("runTotalTxt"), "+$155");
  // It pops as it grows, and settles back.
  EXPECT_GT(Obj("runTotal")->localScale().x, 1.0f);
  Steps(30);
  EXPECT_FLOAT_EQ(Obj("runTotal")->localScale().x, 1.0f);
  EXPECT_EQ(total->gold, 155) << "a landed label counts once";
}

TEST_F(FeelSceneTest, BookedGoldCountsUpOnTheLabelWhileTheBalanceAndStoreHoldItAtOnce) {
  ASSERT_NO_FATAL_FAILURE(Load());
  Gold& gold = g->Need<Gold>();
  const int before = gold.value;
  ASSERT_EQ(Text("GoldTxt"), WorldEx::ToGoldStr(before));
  // The run's gold is booked from the finish panel, which closes as it pays.
  Obj("OverUI")->SetActive(true);
  Obj("finishPanel")->SetActive(true);
  Steps(1);
  Obj("OverUI")->SetActive(false);
  gold.add = 1000;
  Runner::world->AddCommand<AddGold>();
  Steps(1);
  const int booked = before + 1000;
  EXPECT_EQ(gold.value, booked);
  EXPECT_EQ(e.store()->GetInt(Keys::Gold(), 0), booked) << "saved at once";

  auto shown = g->Get<FeelShown>();
  std::vector<int> seen;
  int coinsSeen = 0;
  for (int i = 0; i < 60; ++i) {
    seen.push_back(shown->balance);
    const int flying = ActiveCount("feelCoin", 6);
    coinsSeen = std::max(coinsSeen, flying);
    if (flying > 0) {
      // On their way from the panel (the screen's middle) up to the balance's coin.
      const engine::Vec3 at = Obj("feelCoin0")->position();
      EXPECT_GE(at.y, Obj("finishPanel")->position().y - 1) << "frame " << i;
      EXPECT_LE(at.y, Obj("goldCoin")->position().y + 60) << "frame " << i;
    }
    EXPECT_EQ(Text("GoldTxt"), WorldEx::ToGoldStr(shown->balance));
    Steps(1);
  }
  EXPECT_LT(seen.front(), booked) << "the label starts below the booked value";
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]) << "frame " << i;
  EXPECT_GT(coinsSeen, 1) << "coins fly to the balance";
  EXPECT_EQ(shown->balance, booked);
  EXPECT_EQ(Text("GoldTxt"), WorldEx::ToGoldStr(booked)) << "ends exactly on the booked value";
  EXPECT_FALSE(shown->counting);
  EXPECT_EQ(ActiveCount("feelCoin", 6), 0);

  // A balance that falls shows at once.
  gold.value -= 300;
  Steps(1);
  EXPECT_EQ(Text("GoldTxt"), WorldEx::ToGoldStr(booked - 300));
}

TEST_F(FeelSceneTest, WithTheFeelOffTheBalanceShowsTheBookedValueAtOnce) {
  e.settings().Set(kFeelSetting, "false");
  ASSERT_NO_FATAL_FAILURE(Load());
  Gold& gold = g->Need<Gold>();
  gold.add = 1000;
  const int booked = gold.value + 1000;
  Runner::world->AddCommand<AddGold>();
  Steps(2);
  EXPECT_EQ(Text("GoldTxt"), WorldEx::ToGoldStr(booked));
  EXPECT_EQ(ActiveCount("feelCoin", 6), 0);
  Obj("GameUI")->SetActive(true);
  Steps(1);
  EXPECT_FALSE(Obj("runTotal")->activeInHierarchy()) << "no running total on the HUD";
}

TEST_F(FeelSceneTest, APurchasePopsItsEffectBurstsSparksAndCountsItsPriceUp) {
  ASSERT_NO_FATAL_FAILURE(Load());
  g->Need<Gold>().value = 5000;
  Steps(2);
  const PropCount& count = g->Need<PropCount>();
  const int oldPrice = count.cast[PropId::dig];
  ASSERT_EQ(Text("propPrice1"), WorldEx::ToGoldStr(oldPrice));
  Obj("propBtn1")->GetComponent<engine::Button>()->onClick.Invoke();

  std::vector<std::string> prices;
  float biggest = 0;
  int sparks = 0;
  for (int i = 0; i < 40; ++i) {
    Steps(1);
    prices.push_back(Text("propPrice1"));
    biggest = std::max(biggest, Obj("propEffect1")->localScale().x);
    sparks = std::max(sparks, ActiveCount("feelSpark", 8));
  }
  const int newPrice = count.cast[PropId::dig];
  ASSERT_GT(newPrice, oldPrice);
  EXPECT_EQ(count.currentCount[PropId::dig], 1);
  EXPECT_GT(biggest, 1.3f) << "the effect label pops";
  EXPECT_FLOAT_EQ(Obj("propEffect1")->localScale().x, 1.0f);
  EXPECT_GE(sparks, 6) << "sparks burst from the button";
  EXPECT_EQ(ActiveCount("feelSpark", 8), 0);
  EXPECT_EQ(prices.back(), WorldEx::ToGoldStr(newPrice));
  // The price passes between the two on its way.
  bool between = false;
  for (const std::string& p : prices)
    between |= p != WorldEx::ToGoldStr(oldPrice) && p != WorldEx::ToGoldStr(newPrice);
  EXPECT_TRUE(between);
  // The other upgrades did not pop.
  EXPECT_FLOAT_EQ(Obj("propEffect0")->localScale().x, 1.0f);
}

}  // namespace
}  // namespace drelmoor
