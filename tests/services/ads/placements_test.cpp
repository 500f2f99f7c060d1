// The adverts placed in the game: the finish panel's multiply button and its interstitial on
// every sixth finish screen of a map, the counters per map across a restart, and the auto-dig
// refill.

#include <gtest/gtest.h>

#include <climits>

#include "ads_fixture.h"
#include "engine/platform/store.h"
#include "game/digsite/auto_dig_limit.h"
#include "game/digsite/energy.h"
#include "game/digsite/miner/auto_dig_button.h"
#include "game/ports/ad_components.h"
#include "game/progression/add_gold.h"
#include "game/progression/prop_count.h"
#include "game/run/finish/over_buttons.h"
#include "game/run/finish/show_finish_ui.h"
#include "game/run/restart/re_start_game.h"
#include "game/setup/progress/keys.h"
#include "game/setup/progress/load_data.h"
#include "game/setup/progress/lv_data.h"
#include "game/setup/progress/save_data.h"
#include "services/ads/ad_adapters.h"
#include "support/finish_fixture.h"

namespace drelmoor {
namespace {

using Mode = HouseAds::Readiness::Mode;

// Plays the adverts through the finish screen and the auto-dig button. The constructor sets up the
// buttons and counters without a service; each test then calls Adverts with its own Config, so it
// decides whether a video is ready. Finish runs ShowFinishUI at once, while the systems a button
// press starts wait in the queue until Frame runs them.
class AdPlacementsTest : public FinishFixture {
 protected:
  AdPlacementsTest() {
    AdServices::Reset();
    normal = Named("overNormal")->AddComponent<engine::Button>();
    twice = doubleBtn->AddComponent<engine::Button>();
    OverButtons::Bind(world, *refs);
    g->Add<PropCount>();
    data = g->Add<LvData>();
    // Each map's row is built on its own, so a count for one map does not show up in another.
    for (IntRow& row : data->limitCounts) row = IntRow(kLimitCountSlots);
    limit = g->Add<InterstitialLimit>();
    // The counters work on map 0's row itself, not on a copy: a later test reads the counts back
    // through `data`.
    limit->limitCounts = data->limitCounts[0];
  }
  ~AdPlacementsTest() override { AdServices::Reset(); }

  // The house service started with `config`, and the advert components on global entity 0.
  void Adverts(HouseAds::Config config) {
    ads = HouseAds::Create(config);
    AdServices::service = ads;
    ads->setClientSideCallbacks(true);
    ads->init("3f9c0d72");
    engine::GameObject* holder = engine::GameObject::Create("DefaultGlobl");
    holder->AddComponent<InterstitialAdAdapter>()->Add(g);
    holder->AddComponent<RewardAdAdapter>()->Add(g);
  }
  // Only the video's readiness varies. The interstitial needs no load and can be closed at once,
  // so whether it shows on a finish screen depends on the game's counters alone.
  static HouseAds::Config Videos(Mode mode) {
    HouseAds::Config c = QuickAds();
    c.rewarded = {mode, 0};
    c.interstitial = {Mode::Always, 0};
    c.interstitialCloseSeconds = 0;
    return c;
  }
  void Finish() { RunNow<ShowFinishUI>(); }
  void Wait(double seconds) { WaitOn(e, seconds, kTick); }
  // Compares the type_info objects, not their addresses, as one type may have more than one of
  // them in a program.
  bool Queues(const std::type_info& type) const {
    for (const std::type_info* t : Queued())
      if (*t == type) return true;
    return false;
  }

  AdvertPanel ad = AdvertPanel::Build();
  engine::Button* normal = nullptr;
  engine::Button* twice = nullptr;
  std::shared_ptr<LvData> data;
  std::shared_ptr<InterstitialLimit> limit;
  std::shared_ptr<HouseAds> ads;
};

TEST_F(AdPlacementsTest, AWatchedMultiplyVideoBooksTheGoldTimesTheRate) {
  Adverts(Videos(Mode::Always));
  gold->value = 100;
  gold->add = 1234;
  Finish();
  ASSERT_TRUE(doubleBtn->activeSelf());
  // Read from the offer instead of written as a number, so the sums below hold for whatever rate
  // it has: 2 would give 2468 booked and 2568 in total.
  const int rate = offer->rate;
  // A count other than zero, so the test can tell the reset after a full video from no change
  // after an early close.
  limit->overCount(3);

  // Left before its end: nothing changes and the panel stays.
  twice->onClick.Invoke();
  ASSERT_TRUE(ad.shown());
  Wait(1);
  ad.close->onClick.Invoke();
  EXPECT_FALSE(ad.shown());
  EXPECT_EQ(gold->add, 1234);
  EXPECT_FALSE(Queues(typeid(AddGold)));
  EXPECT_EQ(limit->overCount(), 3);

  twice->onClick.Invoke();
  Wait(3);
  ad.close->onClick.Invoke();
  EXPECT_EQ(gold->add, 1234 * rate);
  EXPECT_EQ(limit->overCount(), 0);
  EXPECT_TRUE(Queues(typeid(AddGold)));
  EXPECT_TRUE(Queues(typeid(ReStartGame)));
  Frame();
  EXPECT_EQ(gold->value, 100 + 1234 * rate);
}

TEST_F(AdPlacementsTest, WithNoVideoReadyTheMultiplyButtonIsHiddenAndDoesNothing) {
  Adverts(Videos(Mode::Never));
  gold->add = 1234;
  Finish();
  EXPECT_FALSE(doubleBtn->activeSelf());
  // Invoke runs the handler although the button is hidden, so the handler itself has to refuse
  // without a video.
  twice->onClick.Invoke();
  EXPECT_FALSE(ad.shown());
  EXPECT_EQ(gold->add, 1234);
  EXPECT_TRUE(Queued().empty());
}

TEST_F(AdPlacementsTest, EverySixthFinishScreenOfAMapShowsAnInterstitial) {
  Adverts(Videos(Mode::Never));
  for (int screen = 1; screen <= 12; ++screen) {
    Finish();
    // Screens 1 to 5 leave the count at 1 to 5; the sixth shows the advert and sets it to 0, so
    // screen 7 counts 1 again and screen 12 shows the second.
    const bool sixth = screen % 6 == 0;
    EXPECT_EQ(ad.shown(), sixth) << screen;
    EXPECT_EQ(limit->overCount(), sixth ? 0 : screen % 6) << screen;
    if (sixth) ad.close->onClick.Invoke();
  }
  EXPECT_EQ(AdServices::counts.interstitialsShown, 2);
}

TEST_F(AdPlacementsTest, CountersAtTheEndOfTheIntRangeStayThereInsteadOfWrapping) {
  Adverts(Videos(Mode::Never));
  // A saved counter at the int maximum: the finish screen counts it as due.
  limit->limitCounts[0] = INT_MAX;
  // Slot 0 is overCount and slot 1 propCount, as the checks below read them. One more than INT_MAX
  // has no defined result for an int, so the counts must not be stepped past it.
  limit->limitCounts[1] = INT_MAX;
  Finish();
  EXPECT_TRUE(ad.shown());
  EXPECT_EQ(limit->overCount(), 0);
  EXPECT_EQ(limit->propCount(), INT_MAX);
}

TEST_F(AdPlacementsTest, EachMapKeepsItsOwnCountersAcrossARestart) {
  Adverts(Videos(Mode::Never));
  Finish();
  Finish();
  // The start screen of map 1 hands the counters that map's row.
  level->value = 1;
  limit->limitCounts = data->limitCounts[1];
  Finish();
  EXPECT_EQ(data->limitCounts[0].values(), (std::vector<int>{2, 0}));
  EXPECT_EQ(data->limitCounts[1].values(), (std::vector<int>{1, 0}));
  RunNow<SaveData>();
  // The default of -1 keeps a key that was not saved from passing as a count.
  EXPECT_EQ(e.store()->GetInt(Keys::LimtCount(0, 0), -1), 2);

  // The next start of the game loads them back into a new world.
  World restarted;
  const EntityPtr fresh = restarted.GetGlobal(0);
  fresh->Add<Gold>();
  fresh->Add<Level>();
  fresh->Add<PropCount>();
  auto loaded = fresh->Add<LvData>();
  LoadData load;
  load.world(&restarted);
  ASSERT_TRUE(restarted.SetSystemEntities(load));
  load.Execute();
  EXPECT_EQ(loaded->limitCounts[0].values(), (std::vector<int>{2, 0}));
  EXPECT_EQ(loaded->limitCounts[1].values(), (std::vector<int>{1, 0}));
  InterstitialLimit again;
  again.limitCounts = loaded->limitCounts[0];
  EXPECT_EQ(again.overCount(), 2);
}

TEST_F(AdPlacementsTest, AutoDigUsesAreRefilledOnlyByAVideoWatchedToTheEnd) {
  auto uses = g->Add<AutoDigLimit>();
  uses->cur = 0;
  Adverts(Videos(Mode::Always));
  AutoDigButton::OnPress(world);
  ASSERT_TRUE(ad.shown());
  ad.close->onClick.Invoke();
  EXPECT_EQ(uses->cur, 0);

  AutoDigButton::OnPress(world);
  Wait(3);
  ad.close->onClick.Invoke();
  EXPECT_EQ(uses->cur, uses->max);
  // The refill is queued for saving, so it also outlasts a restart.
  EXPECT_TRUE(Queues(typeid(SaveData)));
  // The refill starts nothing by itself.
  EXPECT_FALSE(g->Has<AutoDig>());
}

TEST_F(AdPlacementsTest, AutoDigWithNoUsesAndNoVideoDoesNothing) {
  auto uses = g->Add<AutoDigLimit>();
  uses->cur = 0;
  Adverts(Videos(Mode::Never));
  AutoDigButton::OnPress(world);
  EXPECT_FALSE(ad.shown());
  EXPECT_EQ(uses->cur, 0);
  EXPECT_FALSE(g->Has<AutoDig>());
  EXPECT_TRUE(Queued().empty());
}

}  // namespace
}  // namespace drelmoor
