#pragma once
// The house-advert service: the game's own adverts, shown full-screen in its own interface.
//
// The scene holds the panel: "adPanel" (the whole screen; a press on it is a click on the
// advert), "adCountdown" (a label) and "adClose" (the close button). An interstitial can be closed
// once `interstitialCloseSeconds` have passed. A rewarded video counts down `rewardedSeconds`;
// it can be closed at any time, and only one watched to the end reports its reward, at the close,
// just before the close itself. While an advert shows, the dig site's taps (the Toucher of
// global entity 0) are off; they are given back as they were when it closes.
//
// Readiness comes from the settings, per kind: always ready, never (every load fails with no
// fill), or ready a number of seconds after a load. Interstitials load when asked; rewarded
// videos load by themselves at start and after each show. Timers run on the engine clock, and
// every callback is called on the frame thread. Nothing works before `init` with a valid key;
// loads asked for earlier start at `init`.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "game/ports/ad_service.h"

namespace engine {
class Settings;
}

namespace drelmoor {

class HouseAds : public IAdService, public std::enable_shared_from_this<HouseAds> {
 public:
  // The error codes the callbacks report.
  enum Error : int {
    kNotInitialised = 508,
    kNoFill = 509,
    kNotReady = 510,
    kAlreadyShowing = 520,
    kNoPanel = 521,
  };

  struct Readiness {
    enum class Mode { Always, Never, AfterLoad };
    Mode mode = Mode::AfterLoad;
    double loadSeconds = 0;  // with AfterLoad: from the load request to ready (or to no fill)
  };

  struct Config {
    Readiness interstitial{Readiness::Mode::AfterLoad, 2};
    int interstitialCloseSeconds = 3;
    Readiness rewarded{Readiness::Mode::AfterLoad, 3};
    int rewardedSeconds = 15;
    int rewardAmount = 1;
    std::string rewardedPlacement = "DefaultRewardedVideo";

    // Reads the "ads.*" settings (see assets/settings.json); an absent key keeps the value
    // above, a bad one is logged and keeps it too.
    static Config FromSettings(const engine::Settings& settings);
  };

  // What is on screen.
  enum class Showing { Nothing, Interstitial, Rewarded };

  static std::shared_ptr<HouseAds> Create(Config config);

  void setClientSideCallbacks(bool enabled) override;
  void init(const std::string& appKey) override;
  void onApplicationPause(bool paused) override;
  void loadInterstitial() override;
  bool isInterstitialReady() override;
  void showInterstitial() override;
  bool isRewardedVideoAvailable() override;
  void showRewardedVideo() override;
  void subscribe(InterstitialCallbacks callbacks) override;
  void subscribe(RewardedCallbacks callbacks) override;

  // The panel's buttons (bound to the scene's panel when an advert opens).
  void ClosePressed();
  void AdvertPressed();

  bool initialised() const { return initialised_; }
  const Config& config() const { return config_; }
  Showing showing() const { return showing_; }
  // Seconds of the rewarded video still to watch (0 once it was watched to the end).
  int secondsLeft() const { return secondsLeft_; }
  bool paused() const { return paused_; }

 private:
  explicit HouseAds(Config config) : config_(std::move(config)) {}

  void StartInterstitialLoad();
  void StartRewardedLoad();
  void SetRewardedAvailable(bool available);
  // Ends an advert whose panel vanished (a scene load) as if it had been closed.
  void RecoverLostPanel();
  bool Open(Showing kind);
  void CloseAdvert();
  void ScheduleTick();
  void Tick(uint64_t show);
  void UpdateCountdown();

  Config config_;
  InterstitialCallbacks interstitial_;
  RewardedCallbacks rewarded_;
  bool clientSideCallbacks_ = false;
  bool initialised_ = false;
  bool paused_ = false;

  bool interstitialReady_ = false;
  bool interstitialLoading_ = false;
  bool interstitialLoadAsked_ = false;  // before init
  bool rewardedAvailable_ = false;
  bool rewardedLoading_ = false;

  Showing showing_ = Showing::Nothing;
  uint64_t show_ = 0;      // which advert the pending timers belong to
  double nextTickAt_ = 0;  // engine time of the countdown's next second
  int secondsLeft_ = 0;
  int closeSecondsLeft_ = 0;
  bool watched_ = false;
  bool touchesWereOn_ = true;
  engine::ObjectRef panel_;
  engine::ObjectRef countdown_;
  engine::ObjectRef close_;
};

}  // namespace drelmoor
