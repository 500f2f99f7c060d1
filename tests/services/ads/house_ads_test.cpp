// The house-advert service: readiness by its settings, the rewarded video's countdown and
// reward, the interstitial's wait before it can be closed, the panel and the dig site's taps.

#include "services/ads/house_ads.h"

#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "engine/platform/settings.h"

namespace drelmoor {
namespace {

using Events = std::vector<std::string>;

// Adds nothing to the fixture but a suite name of its own. A test starts the service with Start,
// moves the engine clock with Wait, presses the panel through onClick.Invoke and reads the
// callbacks in order with Heard, which empties the list; a bare Heard call drops what came before
// the step under test.
class HouseAdsTest : public AdsFixture {};

TEST_F(HouseAdsTest, EachKindIsReadyAlwaysNeverOrOnceItsLoadTimeHasPassed) {
  struct Case {
    HouseAds::Readiness readiness;
    bool readySoon;   // half a second after the load
    bool readyLater;  // two seconds after it
  };
  const Case cases[] = {
      {{Mode::Always, 0}, true, true},
      {{Mode::Never, 1}, false, false},
      {{Mode::AfterLoad, 1}, false, true},
  };
  for (const Case& c : cases) {
    HouseAds::Config config = QuickAds();
    config.interstitial = c.readiness;
    config.rewarded = c.readiness;
    Start(config);
    ads->loadInterstitial();
    // The one-second load time falls between the two checks, at 0.5 and at 2 seconds, so the
    // AfterLoad case changes its answer and the other two do not.
    Wait(0.5);
    EXPECT_EQ(ads->isInterstitialReady(), c.readySoon) << int(c.readiness.mode);
    EXPECT_EQ(ads->isRewardedVideoAvailable(), c.readySoon) << int(c.readiness.mode);
    Wait(1.5);
    EXPECT_EQ(ads->isInterstitialReady(), c.readyLater) << int(c.readiness.mode);
    EXPECT_EQ(ads->isRewardedVideoAvailable(), c.readyLater) << int(c.readiness.mode);
    const Events events = Heard();
    if (c.readiness.mode == Mode::Never) {
      EXPECT_EQ(events, (Events{"i.loadFailed " + std::to_string(HouseAds::kNoFill)}));
    } else if (c.readiness.mode == Mode::AfterLoad) {
      // Both loads take one second, but Start's init began the video's load before
      // loadInterstitial was called, so the video is reported first.
      EXPECT_EQ(events, (Events{"r.available yes", "i.ready"}));
    }
  }
}

TEST_F(HouseAdsTest, NothingWorksBeforeAValidKeyAndEarlierLoadsStartThen) {
  ads = HouseAds::Create(QuickAds());
  Record();
  ads->loadInterstitial();
  ads->showRewardedVideo();
  // The near misses are refused for upper case, one character too few, one too many, and a `g` in
  // place of the `d`.
  for (const char* bad : {"", "3F9C0D72", "3f9c0d7", "3f9c0d72a", "3f9c0g72"}) ads->init(bad);
  Wait(2);
  EXPECT_FALSE(ads->initialised());
  EXPECT_FALSE(ads->isInterstitialReady());
  EXPECT_FALSE(ads->isRewardedVideoAvailable());
  // The early show is refused aloud, while the early load is kept in silence until the key
  // arrives.
  EXPECT_EQ(Heard(), (Events{"r.showFailed " + std::to_string(HouseAds::kNotInitialised)}));

  ads->init(kKey);
  Wait(1);
  // The load asked for before the start, and the rewarded video the service loads itself.
  EXPECT_EQ(Heard(), (Events{"i.ready", "r.available yes"}));
  EXPECT_TRUE(ads->isInterstitialReady());
  // Unlike the load, the refused show is not made up for later.
  EXPECT_FALSE(ad.shown());
}

TEST_F(HouseAdsTest, AVideoWatchedToTheEndReportsItsRewardAtTheCloseThenTheClose) {
  Start(QuickAds());
  Wait(1);
  Heard();
  ads->showRewardedVideo();
  EXPECT_TRUE(ad.shown());
  EXPECT_TRUE(ad.closeObj->activeSelf()) << "a video can be left at any time";
  EXPECT_FALSE(toucher->Enable);
  EXPECT_EQ(ad.countdown->text, "Reward in 3 s");
  EXPECT_FALSE(ads->isRewardedVideoAvailable());
  Wait(2.5);
  // Half a second of the three is left, and the countdown rounds it up to 1.
  EXPECT_EQ(ad.countdown->text, "Reward in 1 s");
  Wait(1);
  EXPECT_EQ(ad.countdown->text, "Reward earned!");
  // The end of the video is not yet the reward: r.ended is heard here, and r.rewarded only with
  // the close press.
  EXPECT_EQ(Heard(), (Events{"r.available no", "r.opened", "r.ended"}));
  // The player looks at the end card as long as they like.
  Wait(5);
  EXPECT_TRUE(ad.shown());

  ad.close->onClick.Invoke();
  // The reward comes before the close, so a listener that acts on the close already knows whether
  // one was earned.
  EXPECT_EQ(Heard(), (Events{"r.rewarded DefaultRewardedVideo 10", "r.closed"}));
  EXPECT_FALSE(ad.shown());
  EXPECT_TRUE(toucher->Enable);
  // The next video loads by itself.
  Wait(1);
  EXPECT_EQ(Heard(), (Events{"r.available yes"}));
}

TEST_F(HouseAdsTest, AVideoClosedEarlyOrWithClientRewardsOffReportsNoReward) {
  Start(QuickAds());
  Wait(1);
  ads->showRewardedVideo();
  Wait(2);
  Heard();
  ad.close->onClick.Invoke();
  EXPECT_EQ(Heard(), (Events{"r.closed"}));
  EXPECT_FALSE(ad.shown());

  Wait(1);
  ads->setClientSideCallbacks(false);
  ads->showRewardedVideo();
  // This one runs to its end, so only the switched-off client callbacks hold the reward back.
  Wait(3);
  Heard();
  ad.close->onClick.Invoke();
  EXPECT_EQ(Heard(), (Events{"r.closed"}));
}

TEST_F(HouseAdsTest, APausedApplicationHoldsTheCountdown) {
  Start(QuickAds());
  Wait(1);
  ads->showRewardedVideo();
  Wait(1.5);
  ads->onApplicationPause(true);
  // At the pause 1.5 seconds are left, shown as 2. Four seconds of frames would have ended the
  // video, but the count holds; the 2.5 seconds after the pause then cover the rest.
  Wait(4);
  EXPECT_EQ(ads->secondsLeft(), 2);
  ads->onApplicationPause(false);
  Wait(2.5);
  EXPECT_EQ(ads->secondsLeft(), 0);
  EXPECT_EQ(ad.countdown->text, "Reward earned!");
}

TEST_F(HouseAdsTest, AnInterstitialClosesOnlyAfterItsWaitAndIsUsedUpByItsShow) {
  Start(QuickAds());
  ads->loadInterstitial();
  Wait(1);
  Heard();
  ads->showInterstitial();
  EXPECT_TRUE(ad.shown());
  EXPECT_FALSE(ad.closeObj->activeSelf());
  EXPECT_EQ(ad.countdown->text, "Close in 2 s");
  EXPECT_FALSE(toucher->Enable);
  // A close that slips through early (the desktop's Escape key) is ignored.
  ads->ClosePressed();
  EXPECT_TRUE(ad.shown());
  Wait(2.5);
  EXPECT_TRUE(ad.closeObj->activeSelf());
  EXPECT_EQ(ad.countdown->text, "");

  ad.close->onClick.Invoke();
  // One i.closed for two attempts: the early ClosePressed closed nothing and reported nothing.
  EXPECT_EQ(Heard(), (Events{"i.opened", "i.closed"}));
  EXPECT_FALSE(ad.shown());
  EXPECT_TRUE(toucher->Enable);
  EXPECT_FALSE(ads->isInterstitialReady()) << "the next one needs a load";
}

TEST_F(HouseAdsTest, TheTapsComeBackAsTheyWereBeforeTheAdvert) {
  toucher->Enable = false;  // a popup had them off
  HouseAds::Config config = QuickAds();
  config.rewarded = {Mode::Always, 0};
  Start(config);
  ads->showRewardedVideo();
  EXPECT_FALSE(toucher->Enable);
  ad.close->onClick.Invoke();
  EXPECT_FALSE(toucher->Enable);
}

TEST_F(HouseAdsTest, AClickOnTheAdvertIsReportedWithItsKind) {
  HouseAds::Config config = QuickAds();
  config.interstitial = {Mode::Always, 0};
  config.interstitialCloseSeconds = 0;
  config.rewarded = {Mode::Always, 0};
  Start(config);
  ads->showInterstitial();
  ad.body->onClick.Invoke();
  ad.close->onClick.Invoke();
  ads->showRewardedVideo();
  ad.body->onClick.Invoke();
  // A video's click names its placement and an interstitial's does not. The video stays open, so
  // no r.closed follows.
  EXPECT_EQ(Heard(), (Events{"i.opened", "i.clicked", "i.closed", "r.opened",
                             "r.clicked DefaultRewardedVideo"}));
}

TEST_F(HouseAdsTest, AShowThatCannotHappenIsReportedAndChangesNothing) {
  HouseAds::Config config = QuickAds();
  config.interstitial = {Mode::Always, 0};
  config.rewarded = {Mode::Always, 0};
  Start(config);
  ads->showRewardedVideo();
  Heard();
  // One advert at a time; neither kind is ready while one shows.
  EXPECT_FALSE(ads->isInterstitialReady());
  ads->showInterstitial();
  ads->showRewardedVideo();
  EXPECT_EQ(Heard(), (Events{"i.showFailed " + std::to_string(HouseAds::kAlreadyShowing),
                             "r.showFailed " + std::to_string(HouseAds::kAlreadyShowing)}));
  EXPECT_EQ(ads->showing(), HouseAds::Showing::Rewarded);
  ad.close->onClick.Invoke();

  // Without the panel in the scene.
  ad.panel->name("somethingElse");
  // The panel is looked up by name at the show, so the renamed one is not found. The failed show
  // must leave nothing showing and the taps on, since no close would come to restore them.
  ads->showRewardedVideo();
  EXPECT_EQ(Heard(), (Events{"r.closed", "r.showFailed " + std::to_string(HouseAds::kNoPanel)}));
  EXPECT_EQ(ads->showing(), HouseAds::Showing::Nothing);
  EXPECT_TRUE(toucher->Enable);
}

TEST_F(HouseAdsTest, AnAdvertWhosePanelWentAwayCountsAsClosedAtTheNextShow) {
  HouseAds::Config config = QuickAds();
  config.rewarded = {Mode::Always, 0};
  Start(config);
  ads->showRewardedVideo();
  ad.panel->SetActive(false);  // a scene load took it
  Heard();
  ads->showRewardedVideo();
  // The lost advert is closed first, without a reward, and only then does the new one open, so a
  // listener does not hear two opens in a row.
  EXPECT_EQ(Heard(), (Events{"r.closed", "r.opened"}));
  EXPECT_TRUE(ad.shown());
}

TEST(HouseAdsConfigTest, TheSettingsSetEachValueAndBadOnesKeepTheDefault) {
  using Mode = HouseAds::Readiness::Mode;
  const HouseAds::Config defaults;
  engine::Settings s;
  s.Set("ads.interstitialReady", "always");
  s.Set("ads.rewardedReady", "2.5");
  s.Set("ads.interstitialCloseSeconds", "0");
  s.Set("ads.rewardedSeconds", "30");
  s.Set("ads.rewardAmount", "0");
  s.Set("ads.rewardedPlacement", "FinishDouble");
  HouseAds::Config c = HouseAds::Config::FromSettings(s);
  EXPECT_EQ(c.interstitial.mode, Mode::Always);
  EXPECT_EQ(c.rewarded.mode, Mode::AfterLoad);
  EXPECT_DOUBLE_EQ(c.rewarded.loadSeconds, 2.5);
  // Zero is a valid close wait and a valid amount, so it must not be taken for a missing value.
  EXPECT_EQ(c.interstitialCloseSeconds, 0);
  EXPECT_EQ(c.rewardedSeconds, 30);
  EXPECT_EQ(c.rewardAmount, 0);
  EXPECT_EQ(c.rewardedPlacement, "FinishDouble");

  // The same settings are overwritten and read into a new Config, so a refused value falls back to
  // the built-in default and not to what was read before; `never` is still taken although its
  // neighbours are bad.
  s.Set("ads.interstitialReady", "never");
  s.Set("ads.rewardedReady", "sometimes");
  s.Set("ads.interstitialCloseSeconds", "-1");
  s.Set("ads.rewardedSeconds", "2.5");
  s.Set("ads.rewardAmount", "\"lots\"");
  s.Set("ads.rewardedPlacement", "\"\"");
  c = HouseAds::Config::FromSettings(s);
  EXPECT_EQ(c.interstitial.mode, Mode::Never);
  EXPECT_EQ(c.rewarded.mode, defaults.rewarded.mode);
  EXPECT_DOUBLE_EQ(c.rewarded.loadSeconds, defaults.rewarded.loadSeconds);
  EXPECT_EQ(c.interstitialCloseSeconds, defaults.interstitialCloseSeconds);
  EXPECT_EQ(c.rewardedSeconds, defaults.rewardedSeconds);
  EXPECT_EQ(c.rewardAmount, defaults.rewardAmount);
  EXPECT_EQ(c.rewardedPlacement, defaults.rewardedPlacement);
}

}  // namespace
}  // namespace drelmoor
