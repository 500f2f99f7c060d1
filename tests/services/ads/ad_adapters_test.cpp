// The advert components' scene adapters over the house service: what Show and isReady do, the
// order of the game's reactions to the callbacks, the service's start-up and pause, and the
// adverts' part of the state dump.

#include "services/ads/ad_adapters.h"

#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "engine/platform/settings.h"
#include "game/ports/ad_components.h"
#include "game/ports/analytics_service.h"
#include "services/ads/ad_state_dump.h"
#include "services/ads/my_app_start.h"

namespace drelmoor {
namespace {

using Events = std::vector<std::string>;

// Stands in for the attribution service and keeps only the names passed to TrackEvent, in call
// order, so a test can compare them as a list; the key, the app id and the start are ignored.
class TrackedEvents : public IAttributionService {
 public:
  void SetDevKey(const std::string&) override {}
  void SetAppId(const std::string&) override {}
  void Start(const std::string&, const std::string&) override {}
  void TrackEvent(const std::string& name) override { names.push_back(name); }
  std::vector<std::string> names;
};

// Drives the adapters with a real HouseAds: a test starts the service, binds the adapters, then
// presses the panel's buttons and moves the clock. What the components' handlers hear goes to
// `log`, apart from the fixture's own `events`, which record the service's callbacks. The
// attribution slot is static and outlives a test, so the destructor empties it.
class AdComponentsTest : public AdsFixture {
 protected:
  AdComponentsTest() {
    AnalyticsServices::attribution = tracked;
    holder = engine::GameObject::Create("DefaultGlobl");
  }
  ~AdComponentsTest() override { AnalyticsServices::attribution.reset(); }

  // Both adapters bound to global entity 0, as the scene binding does.
  void Bind() {
    auto* i = holder->AddComponent<InterstitialAdAdapter>();
    auto* r = holder->AddComponent<RewardAdAdapter>();
    i->Add(g);
    r->Add(g);
    interstitial = g->Get<InterstitialAd>();
    reward = g->Get<RewardAd>();
    ASSERT_TRUE(interstitial && reward);
    interstitial->onShow = [this] { log.push_back("onShow"); };
    interstitial->onNormalClosed = [this] { log.push_back("onNormalClosed"); };
    interstitial->onClosed = [this](InterstitialRes res) {
      log.push_back(res == InterstitialRes::Closed ? "onClosed(Closed)" : "onClosed(Rewarded)");
    };
    reward->onShow = [this] { log.push_back("onShow"); };
    reward->onNormalClosed = [this] { log.push_back("onNormalClosed"); };
    reward->onClose = [this](bool earned) {
      log.push_back(earned ? "onClose(true)" : "onClose(false)");
    };
  }
  // Hands over the entries since the last call and leaves the log empty, so each comparison covers
  // one step.
  Events Log() {
    Events out;
    out.swap(log);
    return out;
  }

  std::shared_ptr<TrackedEvents> tracked = std::make_shared<TrackedEvents>();
  engine::GameObject* holder = nullptr;
  std::shared_ptr<InterstitialAd> interstitial;
  std::shared_ptr<RewardAd> reward;
  Events log;
};

TEST_F(AdComponentsTest, AClosedInterstitialRunsBothHandlersInOrderThenLoadsTheNext) {
  Start(QuickAds(), false);
  Bind();  // the binding asks for the first interstitial
  EXPECT_FALSE(ads->isInterstitialReady());
  Wait(1);
  EXPECT_TRUE(ads->isInterstitialReady());

  interstitial->Show();
  EXPECT_EQ(Log(), (Events{"onShow"}));
  Wait(2);
  ad.close->onClick.Invoke();
  EXPECT_EQ(Log(), (Events{"onNormalClosed", "onClosed(Closed)"}));
  // The show used up the loaded advert. The test itself asks for no other, so the one that is
  // ready a second later was loaded without its help.
  EXPECT_FALSE(ads->isInterstitialReady());
  Wait(1);
  EXPECT_TRUE(ads->isInterstitialReady());
  EXPECT_EQ(AdServices::counts.interstitialsShown, 1);
}

TEST_F(AdComponentsTest, ShowWithoutAReadyAdvertStillRunsOnShowAndRewardedShowSaysSo) {
  HouseAds::Config config = QuickAds();
  config.interstitial = {Mode::Never, 0};
  config.rewarded = {Mode::Never, 0};
  Start(config);
  Bind();
  EXPECT_FALSE(reward->isReady());
  // No advert is ready, yet the game's onShow still runs; the rewarded Show reports the failure by
  // returning false.
  interstitial->Show();
  EXPECT_FALSE(reward->Show());
  EXPECT_EQ(Log(), (Events{"onShow", "onShow"}));
  EXPECT_FALSE(ad.shown());

  // Components without a service (the adapters did not run) are never ready either.
  RewardAd bare;
  EXPECT_FALSE(bare.isReady());
  EXPECT_FALSE(bare.Show());
  InterstitialAd none;
  // There is no value to check here: the call only has to return without a service behind it.
  none.Show();
}

TEST_F(AdComponentsTest, TheRewardHandlerHearsWhetherTheRewardWasAboveNothing) {
  for (int amount : {10, 0}) {
    HouseAds::Config config = QuickAds();
    config.rewarded = {Mode::Always, 0};
    config.rewardAmount = amount;
    Start(config);
    // A new entity each round gives Bind new components, so the handlers set in the round before
    // stay out of this one.
    g = Runner::world->AddEntity();
    Bind();
    EXPECT_TRUE(reward->isReady());
    EXPECT_TRUE(reward->Show());
    Wait(3);
    ad.close->onClick.Invoke();
    // The video ran its full three seconds in both rounds, so an amount of 0 alone turns the
    // answer to false. Here onClose comes before onNormalClosed, the reverse of the interstitial's
    // order.
    EXPECT_EQ(Log(),
              (Events{"onShow", amount > 0 ? "onClose(true)" : "onClose(false)", "onNormalClosed"}))
        << amount;
  }
  // The counts belong to AdServices, not to a service object, so they add up over the two services
  // of the loop.
  EXPECT_EQ(AdServices::counts.rewardedShown, 2);
}

TEST_F(AdComponentsTest, ClicksOnEitherKindGoToTheAttributionService) {
  HouseAds::Config config = QuickAds();
  config.interstitial = {Mode::Always, 0};
  config.rewarded = {Mode::Always, 0};
  config.interstitialCloseSeconds = 0;
  Start(config);
  Bind();
  interstitial->Show();
  ad.body->onClick.Invoke();
  ad.close->onClick.Invoke();
  reward->Show();
  ad.body->onClick.Invoke();
  EXPECT_EQ(tracked->names, (Events{"InterstitialAdClickedEvent", "RewardedVideoAdClickedEvent"}));
}

TEST_F(AdComponentsTest, TheServiceStartsWithTheKeySettingAndHearsPauses) {
  ads = HouseAds::Create(QuickAds());
  AdServices::service = ads;
  e.settings().Set("ads.appKey", kKey);
  auto* start = holder->AddComponent<MyAppStart>();
  // The key is read as the component is added, but init waits for the first frame: the service is
  // still not initialised until Step runs.
  EXPECT_EQ(start->appKey, kKey);
  EXPECT_FALSE(ads->initialised());
  e.Step(0.02f);
  EXPECT_TRUE(ads->initialised());
  e.NotifyPause(true);
  EXPECT_TRUE(ads->paused());
  e.NotifyPause(false);
  EXPECT_FALSE(ads->paused());

  // A key that is not one leaves the adverts off.
  AdServices::Reset();
  ads = HouseAds::Create(QuickAds());
  AdServices::service = ads;
  e.settings().Set("ads.appKey", "not-a-key");
  holder->AddComponent<MyAppStart>();
  e.Step(0.02f);
  EXPECT_FALSE(ads->initialised());
}

TEST_F(AdComponentsTest, TheStateCountsTheAdvertsShownAndTellsWhetherAVideoIsReady) {
  HouseAds::Config config = QuickAds();
  config.interstitial = {Mode::Always, 0};
  config.interstitialCloseSeconds = 0;
  Start(config);
  Bind();
  nlohmann::json state;
  WriteAdState(state);
  EXPECT_EQ(
      state["ads"],
      (nlohmann::json{{"interstitialsShown", 0}, {"rewardedShown", 0}, {"rewardedReady", false}}));
  interstitial->Show();
  ad.close->onClick.Invoke();
  Wait(1);
  EXPECT_TRUE(reward->Show());
  // Written while the video is on screen: the show is already counted, and no video is ready until
  // this one closes and the next has loaded for its second.
  WriteAdState(state);
  EXPECT_EQ(
      state["ads"],
      (nlohmann::json{{"interstitialsShown", 1}, {"rewardedShown", 1}, {"rewardedReady", false}}));
  ad.close->onClick.Invoke();
  Wait(1);
  WriteAdState(state);
  EXPECT_TRUE(state["ads"]["rewardedReady"]);
}

}  // namespace
}  // namespace drelmoor
