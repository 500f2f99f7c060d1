// The finish panel's continue and multiply buttons, and the restart they lead to.

#include "game/run/finish/over_buttons.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/ui/button.h"
#include "game/progression/add_gold.h"
#include "game/progression/show_lv_up_ui.h"
#include "game/progression/upgrades/check_propbouns_ad.h"
#include "game/run/restart/re_start_game.h"
#include "game/run/start/start_game.h"
#include "game/setup/progress/reset_values.h"
#include "support/finish_fixture.h"

namespace drelmoor {
namespace {

// Adds the two buttons to the finish screen and binds them. The button components are added before
// Bind, so they exist when their handlers are attached. Tests then click or call OverButtons
// directly and read the queued commands before a frame runs them.
class OverButtonsTest : public FinishFixture {
 protected:
  OverButtonsTest() {
    normal = Named("overNormal")->AddComponent<engine::Button>();
    twice = doubleBtn->AddComponent<engine::Button>();
    OverButtons::Bind(world, *refs);
  }
  engine::Button* normal = nullptr;
  engine::Button* twice = nullptr;
};

// The gold is booked first in both branches. A pending unlock replaces the upgrade check and the
// restart with the new map's screen.
TEST_F(OverButtonsTest, ContinueBooksTheGoldThenRestartsOrAfterAnUnlockShowsTheNewMap) {
  gold->add = 321;
  normal->onClick.Invoke();
  ASSERT_EQ(Queued().size(), 3u);
  EXPECT_EQ(*Queued()[0], typeid(AddGold));
  EXPECT_EQ(*Queued()[1], typeid(CheckPropbounsAd));
  EXPECT_EQ(*Queued()[2], typeid(ReStartGame));
  // The amount is remembered at the click, since booking it later sets gold->add back to 0.
  EXPECT_EQ(OverButtons::lastGold, 321);

  World unlocked;
  auto u = unlocked.GetGlobal(0);
  auto lv = u->Add<Level>();
  lv->isUp = true;
  OverButtons::Continue(unlocked);
  // No upgrade offer while the old map's rows are still bound.
  ASSERT_EQ(unlocked.cmdSystems().size(), 2u);
  EXPECT_EQ(typeid(*unlocked.cmdSystems()[0]), typeid(AddGold));
  EXPECT_EQ(typeid(*unlocked.cmdSystems()[1]), typeid(ShowLvUpUI));
  // The unlock is shown once.
  EXPECT_FALSE(lv->isUp);
}

TEST_F(OverButtonsTest, TheRestartClearsTheSiteBeforeTheNextRunIsPrepared) {
  RunNow<ReStartGame>();
  ASSERT_EQ(Queued().size(), 2u);
  EXPECT_EQ(*Queued()[0], typeid(ResetValues));
  EXPECT_EQ(*Queued()[1], typeid(StartGame));
}

// The reward multiplies gold->add before booking, 1234 at rate 2 giving 2468, and then ends in a
// restart like the continue button.
TEST_F(OverButtonsTest, AnEarnedRewardMultipliesTheGoldByTheRateAndBooksIt) {
  gold->value = 100;
  gold->add = 1234;
  offer->rate = 2;
  OverButtons::OnReward(world, true);
  EXPECT_EQ(gold->add, 2468);
  ASSERT_EQ(Queued().size(), 3u);
  EXPECT_EQ(*Queued()[0], typeid(AddGold));
  EXPECT_EQ(*Queued()[2], typeid(ReStartGame));
  // This frame runs AddGold, which moves the amount into the total and empties gold->add.
  Frame();
  EXPECT_EQ(gold->value, 100 + 2468);
  EXPECT_EQ(gold->add, 0);
}

// Covers two ways to get nothing: an advert closed without a reward, and a click when none is
// ready.
TEST_F(OverButtonsTest, WithoutAnEarnedRewardOrAnAdvertThePanelAndTheGoldStay) {
  gold->add = 1234;
  offer->rate = 5;
  OverButtons::OnReward(world, false);
  twice->onClick.Invoke();
  EXPECT_EQ(gold->add, 1234);
  EXPECT_TRUE(Queued().empty());
}

TEST(OverButtonsMultipliedTest, AHugeRunIsHeldAtTheLargestAmountInsteadOfTurningNegative) {
  EXPECT_EQ(OverButtons::Multiplied(1234, 2), 2468);
  EXPECT_EQ(OverButtons::Multiplied(0, 5), 0);
  // INT_MAX / 2 + 1 is 1073741824, and twice that is 2147483648, one more than an int holds. It is
  // the smallest amount that overflows at rate 2.
  EXPECT_EQ(OverButtons::Multiplied(INT_MAX / 2 + 1, 2), INT_MAX);
  EXPECT_EQ(OverButtons::Multiplied(INT_MAX, 5), INT_MAX);
}

}  // namespace
}  // namespace drelmoor
