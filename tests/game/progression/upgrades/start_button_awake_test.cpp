// Pressing the upgrade buttons: paid levels, free levels through a rewarded advert, the offer
// withdrawn when no video can be played, and the offer moved by the interstitial counters.

#include "game/progression/upgrades/start_button_awake.h"

#include <algorithm>
#include <climits>

#include "framework/gobject_ref.h"
#include "upgrades_fixture.h"

namespace drelmoor {
namespace {

// Invokes the click handlers of the upgrade buttons and follows each press into the balance, the
// levels, the saved keys, the adverts and the analytics. The constructor runs the awake command
// for one frame first, because a press needs its handlers in place. A press only queues work, so
// Press runs a frame before anything is checked. The tests steer the outcome through shared
// counters: a useCount of 5 is a pending offer, the limit counters lead to interstitials, and
// passCount tracks withdrawn offers.
class StartButtonAwakeTest : public testing::UpgradesFixture {
 protected:
  StartButtonAwakeTest() {
    g->Add<GObjectRef>();
    awake = std::make_shared<StartButtonAwake>();
    world.AddCommand(awake);
    world.Update(0.016f);
  }
  // A press of button `id`, then the frame that runs what it queued.
  void Press(int id) {
    ui->buttons[id]->onClick.Invoke();
    world.Update(0.016f);
  }
  int Saved(const std::string& key) { return store().GetInt(key, -1); }

  std::shared_ptr<StartButtonAwake> awake;
};

TEST_F(StartButtonAwakeTest, APaidLevelCostsItsPriceAndIsSaved) {
  gold->value = 1000;
  Press(PropId::holeDeep);
  EXPECT_EQ(gold->value, 800);
  EXPECT_EQ(data->currents[0][PropId::holeDeep], 1);
  EXPECT_EQ(count->cast[PropId::holeDeep], 240);  // the next level's price
  EXPECT_EQ(g->Get<FirstDigging>()->baseDepth, g->Get<PropConfig>()->HoleDepth(1));
  EXPECT_EQ(Saved("dr_gold"), 800);
  EXPECT_EQ(Saved("dr_curr00"), 1);
  EXPECT_EQ(Saved("dr_used00"), 1);
  ASSERT_EQ(goldEvents.size(), 1u);
  EXPECT_EQ(goldEvents[0], std::make_pair(std::string("SubGold"), 200));
  EXPECT_EQ(vibrations, std::vector<int64_t>{StartButtonAwake::kVibrateMs});
  EXPECT_EQ(analytics->events, std::vector<std::string>{"propLvUp Id=0"});
}

// The click is invoked directly and the display system is not added here, so the handler itself
// has to refuse the purchase. 199 is one short of the price of 200, and level 16 is refused
// however rich the balance is.
TEST_F(StartButtonAwakeTest, APressTheLevelIsNotForSaleBuysNothing) {
  struct Case {
    const char* what;
    int balance, level;
  };
  for (const Case& c : {Case{"one coin short", 199, 0}, Case{"at the top", INT_MAX, 16}}) {
    count->currentCount[PropId::holeDeep] = c.level;
    Recompute();
    gold->value = c.balance;
    Press(PropId::holeDeep);
    EXPECT_EQ(gold->value, c.balance) << c.what;
    EXPECT_EQ(count->currentCount[PropId::holeDeep], c.level) << c.what;
    EXPECT_EQ(Saved("dr_gold"), -1) << c.what;
  }
  EXPECT_TRUE(goldEvents.empty());
}

// Each paid level adds one to its own upgrade's counter, and reaching 5 turns that counter into an
// offer. The balance is large enough that no press fails for lack of gold.
TEST_F(StartButtonAwakeTest, TheFifthPaidLevelWithoutAnOfferMakesOne) {
  gold->value = 100000;
  for (int i = 1; i <= 5; ++i) {
    Press(PropId::dig);
    EXPECT_EQ(count->useCount[PropId::dig], i);
  }
  EXPECT_EQ(Saved("dr_used01"), 5);
  // A paid level while the offer is pending goes to the interstitial counter instead.
  Press(PropId::holeDeep);
  EXPECT_EQ(count->useCount[PropId::holeDeep], 0);
  EXPECT_EQ(limit->propCount(), 1);
}

// The offline offer is pending throughout, so each paid hole level adds to propCount. It reaches 5
// without an advert; the sixth press shows one and puts the counter back to 0, which is saved too.
TEST_F(StartButtonAwakeTest, TheSixthPaidLevelDuringAnOfferAsksForAnInterstitial) {
  gold->value = 100000;
  count->useCount[PropId::offline] = 5;
  for (int i = 1; i <= 5; ++i) Press(PropId::holeDeep);
  EXPECT_EQ(limit->propCount(), 5);
  EXPECT_EQ(ads->interstitialsShown, 0);
  Press(PropId::holeDeep);
  EXPECT_EQ(limit->propCount(), 0);
  EXPECT_EQ(ads->interstitialsShown, 1);
  EXPECT_EQ(Saved("dr_limtCount01"), 0);
}

// The paid offline level raises propCount from 1 to 2, and with an overCount of 5 the sum is 7.
// That moves the pending hole offer to dig, while offline's own counter stays at 0 because an
// offer was pending at the press.
TEST_F(StartButtonAwakeTest, CountersReachingSevenMoveTheOfferToTheDigUpgrade) {
  gold->value = 100000;
  count->useCount[PropId::holeDeep] = 5;
  limit->overCount(5);
  limit->propCount(1);
  Press(PropId::offline);
  EXPECT_EQ(limit->propCount(), 2);
  EXPECT_EQ(count->useCount[PropId::holeDeep], 0);
  EXPECT_EQ(count->useCount[PropId::dig], 5);
  EXPECT_EQ(count->useCount[PropId::offline], 0);
}

TEST_F(StartButtonAwakeTest, TheSumRuleClearsOnlyPendingOffers) {
  struct Case {
    std::vector<int> before, after;
  };
  // Counters of 5 on the hole or offline go to 0, while a partial count such as the 4 survives.
  // Dig is set to 5 whatever it held, so its 2 is overwritten.
  const Case cases[] = {{{5, 0, 0}, {0, 5, 0}}, {{0, 0, 5}, {0, 5, 0}}, {{4, 2, 0}, {4, 5, 0}}};
  for (const Case& c : cases) {
    for (int i = 0; i < kPropCount; ++i) count->useCount[i] = c.before[i];
    StartButtonAwake::SumRule(world);
    EXPECT_EQ(count->useCount.values(), c.after) << c.before[0] << c.before[1] << c.before[2];
  }
}

// The press logs its events and shows the video, but the level waits for onClose and the frame
// after it. The reward then clears the offer, passCount and propCount together, and takes no gold.
TEST_F(StartButtonAwakeTest, AFreeLevelIsGrantedByTheAdvertsReward) {
  gold->value = 0;
  count->useCount[PropId::holeDeep] = 5;
  limit->propCount(3);
  awake->passCount = 2;
  ads->videoAvailable = true;
  Press(PropId::holeDeep);
  EXPECT_EQ(ads->videosShown, 1);
  EXPECT_EQ(analytics->events, (std::vector<std::string>{"propLvUp Id=0", "Ad_bounsProp"}));
  EXPECT_EQ(count->currentCount[PropId::holeDeep], 0);  // not before the reward
  // The reward counts whatever its flag says.
  reward->onClose(false);
  world.Update(0.016f);
  EXPECT_EQ(count->currentCount[PropId::holeDeep], 1);
  EXPECT_EQ(count->cast[PropId::holeDeep], 240);
  EXPECT_EQ(count->useCount[PropId::holeDeep], 0);
  EXPECT_EQ(awake->passCount, 0);
  EXPECT_EQ(limit->propCount(), 0);
  EXPECT_EQ(gold->value, 0);
  EXPECT_EQ(Saved("dr_curr00"), 1);
  EXPECT_EQ(Saved("dr_used00"), 0);
  EXPECT_TRUE(goldEvents.empty());
}

TEST_F(StartButtonAwakeTest, WithoutAVideoTheFirstThreePressesWithdrawTheOffer) {
  gold->value = 1000;
  count->useCount[PropId::holeDeep] = 5;
  Press(PropId::holeDeep);
  // The counter drops to 4, just below an offer, so the button returns to its price. This press
  // itself buys nothing; it only counts the withdrawal in passCount.
  EXPECT_EQ(count->useCount[PropId::holeDeep], 4);
  EXPECT_EQ(awake->passCount, 1);
  EXPECT_EQ(gold->value, 1000);
  // The next press buys normally.
  Press(PropId::holeDeep);
  EXPECT_EQ(gold->value, 800);
  EXPECT_EQ(count->currentCount[PropId::holeDeep], 1);

  // With three withdrawals used up, a press without a video changes neither the offer nor
  // passCount.
  awake->passCount = 3;
  count->useCount[PropId::dig] = 5;
  Press(PropId::dig);
  EXPECT_EQ(count->useCount[PropId::dig], 5);
  EXPECT_EQ(awake->passCount, 3);
}

TEST_F(StartButtonAwakeTest, WithoutAnyAdvertComponentTheOfferIsWithdrawnToo) {
  g->Remove<RewardAd>();
  count->useCount[PropId::offline] = 5;
  Press(PropId::offline);
  EXPECT_EQ(count->useCount[PropId::offline], 4);
  EXPECT_EQ(awake->passCount, 1);
}

// The reward at the top level uses up the offer but must not raise the level, since a level past
// the top would have no table entry. The price staying above 0 shows that the recomputed values
// still come from valid entries.
TEST_F(StartButtonAwakeTest, AFreeLevelAtTheTopKeepsTheLevelInsideItsTable) {
  struct Case {
    int id, top;
  };
  ads->videoAvailable = true;
  for (const Case& c : {Case{PropId::holeDeep, 16}, Case{PropId::dig, count->maxCount[PropId::dig]},
                        Case{PropId::offline, kOfflineMaxLevel}}) {
    count->currentCount[c.id] = c.top;
    count->useCount[c.id] = 5;
    Recompute();
    Press(c.id);
    reward->onClose(true);
    world.Update(0.016f);
    EXPECT_EQ(count->currentCount[c.id], c.top) << c.id;
    EXPECT_EQ(count->useCount[c.id], 0) << c.id;
    EXPECT_GT(count->cast[c.id], 0) << c.id;
  }
}

TEST_F(StartButtonAwakeTest, ANewLevelPopsItsEffectLabel) {
  AddMotionSystems();
  gold->value = 1000;
  engine::GameObject* label = ui->dig->gameObject();
  const size_t entities = world.entityCount();
  Press(PropId::dig);
  float peak = 1;
  // Twenty frames of 0.02 s give the pop 0.4 s to grow past 1.1 and settle back to 1. The peak is
  // sampled every frame because the end scale alone would look as if nothing had moved. An equal
  // entity count shows that the effect leaves nothing behind.
  for (int i = 0; i < 20; ++i) {
    Frames(1, 0.02f);
    peak = std::max(peak, label->localScale().x);
  }
  EXPECT_GT(peak, 1.1f);
  EXPECT_FLOAT_EQ(label->localScale().x, 1);
  EXPECT_EQ(world.entityCount(), entities);
}

}  // namespace
}  // namespace drelmoor
