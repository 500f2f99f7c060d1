/*
 * Runs the game's own adverts on a panel found in the scene, one at a time. Loads are engine
 * delays that set the ready flags; the show methods test those and call Open, Tick counts the
 * seconds down, and CloseAdvert puts the scene back and reports the outcome. `showing_` tells
 * which kind is up, and `show_` numbers the shows so that a timer left from an earlier one does
 * nothing. Delayed work and button listeners hold weak pointers, so they never keep the service
 * alive.
 */
#include "services/ads/house_ads.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/runner.h"
#include "framework/world.h"
#include "toolkit/touch/toucher.h"

namespace drelmoor {
namespace {

constexpr const char* kPanel = "adPanel";
constexpr const char* kCountdown = "adCountdown";
constexpr const char* kClose = "adClose";
// The countdowns move in whole seconds.
constexpr double kTick = 1;

void Log(const std::string& line) {
  engine::Log("house adverts: " + line);
}

// An application key is eight lowercase hexadecimal characters.
bool ValidAppKey(const std::string& key) {
  return key.size() == 8 && std::all_of(key.begin(), key.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

// "always", "never" or the seconds from a load to ready.
void ReadReadiness(const engine::Settings& s, const std::string& key, HouseAds::Readiness& out) {
  if (!s.Has(key)) return;
  using Mode = HouseAds::Readiness::Mode;
  const nlohmann::json& v = s.values().at(key);
  // A number selects AfterLoad with that wait: 2.5 means ready 2.5 s after the load starts. A
  // negative one falls through to the log line.
  if (v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= 0) {
    out = {Mode::AfterLoad, v.get<double>()};
  } else if (v == "always") {
    out.mode = Mode::Always;
  } else if (v == "never") {
    // `loadSeconds` keeps its default, which is still used: an interstitial that never fills fails
    // after that wait.
    out.mode = Mode::Never;
  } else {
    Log("setting " + key + " = " + v.dump() +
        " is not \"always\", \"never\" or seconds of 0 or more; kept the default");
  }
}

// A whole number of at least `least`.
void ReadCount(const engine::Settings& s, const std::string& key, int least, int& out) {
  if (!s.Has(key)) return;
  const nlohmann::json& v = s.values().at(key);
  // Tested as a double, so 3.0 passes as whole and 2.5 does not; the upper bound keeps the cast to
  // int in range.
  if (v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= least &&
      v.get<double>() <= 1e6 && std::floor(v.get<double>()) == v.get<double>()) {
    out = static_cast<int>(v.get<double>());
  } else {
    Log("setting " + key + " = " + v.dump() + " is not a whole number of at least " +
        std::to_string(least) + "; kept the default");
  }
}

template <class... Args, class... Given>
void Call(const std::function<void(Args...)>& callback, Given&&... args) {
  // A subscriber may leave callbacks unset, and calling an empty std::function would throw.
  if (callback) callback(std::forward<Given>(args)...);
}

// Null without a world, a global entity 0 or a Toucher on it. Looked up afresh at each use, so no
// pointer is held from opening to closing.
Toucher* GlobalToucher() {
  if (!Runner::world) return nullptr;
  const EntityPtr g = Runner::world->GetGlobal(0);
  return g ? g->Get<Toucher>().get() : nullptr;
}

// A missing object or label is passed over, so an advert can run without a countdown.
void SetText(const engine::ObjectRef& o, const std::string& text) {
  if (engine::GameObject* obj = o.get())
    if (auto* label = obj->GetComponent<engine::Text>()) label->text = text;
}

}  // namespace

HouseAds::Config HouseAds::Config::FromSettings(const engine::Settings& settings) {
  Config c;
  ReadReadiness(settings, "ads.interstitialReady", c.interstitial);
  ReadCount(settings, "ads.interstitialCloseSeconds", 0, c.interstitialCloseSeconds);
  ReadReadiness(settings, "ads.rewardedReady", c.rewarded);
  ReadCount(settings, "ads.rewardedSeconds", 0, c.rewardedSeconds);
  ReadCount(settings, "ads.rewardAmount", 0, c.rewardAmount);
  if (settings.Has("ads.rewardedPlacement")) {
    const std::string placement = settings.GetString("ads.rewardedPlacement");
    if (placement.empty())
      Log("setting ads.rewardedPlacement is empty; kept the default");
    else
      c.rewardedPlacement = placement;
  }
  return c;
}

std::shared_ptr<HouseAds> HouseAds::Create(Config config) {
  // The private constructor rules out make_shared. The object must be owned by a shared_ptr, or
  // weak_from_this would be empty and every timer and button would do nothing.
  return std::shared_ptr<HouseAds>(new HouseAds(std::move(config)));
}

void HouseAds::setClientSideCallbacks(bool enabled) {
  clientSideCallbacks_ = enabled;
}

void HouseAds::init(const std::string& appKey) {
  if (initialised_) {
    Log("already initialised; init ignored");
    return;
  }
  // A refused key leaves `initialised_` false, so a later init with a valid key still works.
  if (!ValidAppKey(appKey)) {
    Log("application key \"" + appKey +
        "\" is not eight lowercase hexadecimal characters; no adverts");
    return;
  }
  initialised_ = true;
  Log("initialised");
  if (interstitialLoadAsked_) StartInterstitialLoad();
  StartRewardedLoad();
}

void HouseAds::onApplicationPause(bool paused) {
  paused_ = paused;
}

void HouseAds::loadInterstitial() {
  if (!initialised_) {
    // Started by init, as a network's client queues what it is asked before it is up.
    interstitialLoadAsked_ = true;
    return;
  }
  StartInterstitialLoad();
}

void HouseAds::StartInterstitialLoad() {
  interstitialLoadAsked_ = false;
  // A request made during a load is absorbed by it; one result answers both.
  if (interstitialLoading_) return;
  const Readiness r = config_.interstitial;
  interstitialLoading_ = true;
  std::weak_ptr<HouseAds> weak = weak_from_this();
  // Never waits as well, before its failure is reported. Always passes 0: the load only serves to
  // report onReady, as isInterstitialReady does not depend on it.
  const double wait =
      r.mode == Readiness::Mode::AfterLoad || r.mode == Readiness::Mode::Never ? r.loadSeconds : 0;
  engine::Engine::Get().Delay(wait, [weak, r] {
    auto self = weak.lock();
    if (!self) return;
    // Cleared before the callbacks, so that one of them can ask for the next load straight away.
    self->interstitialLoading_ = false;
    if (r.mode == Readiness::Mode::Never) {
      Call(self->interstitial_.onLoadFailed, int{kNoFill}, std::string("no fill"));
      return;
    }
    self->interstitialReady_ = true;
    Call(self->interstitial_.onReady);
  });
}

bool HouseAds::isInterstitialReady() {
  // An advert on screen makes both kinds unready, even in mode Always.
  if (!initialised_ || showing_ != Showing::Nothing) return false;
  if (config_.interstitial.mode == Readiness::Mode::Always) return true;
  return interstitialReady_;
}

bool HouseAds::isRewardedVideoAvailable() {
  if (!initialised_ || showing_ != Showing::Nothing) return false;
  if (config_.rewarded.mode == Readiness::Mode::Always) return true;
  return rewardedAvailable_;
}

void HouseAds::StartRewardedLoad() {
  const Readiness r = config_.rewarded;
  // Only AfterLoad needs a load: Always is answered without one, and Never simply stays
  // unavailable, with no failure reported.
  if (rewardedLoading_ || r.mode != Readiness::Mode::AfterLoad) return;
  rewardedLoading_ = true;
  std::weak_ptr<HouseAds> weak = weak_from_this();
  engine::Engine::Get().Delay(r.loadSeconds, [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->rewardedLoading_ = false;
    self->SetRewardedAvailable(true);
  });
}

void HouseAds::SetRewardedAvailable(bool available) {
  // Only changes are reported. In mode Always the flag stays false throughout, so a show causes no
  // availability callback.
  if (rewardedAvailable_ == available) return;
  rewardedAvailable_ = available;
  Call(rewarded_.onAvailabilityChanged, available);
}

void HouseAds::showInterstitial() {
  // Must come first: a show whose panel vanished would otherwise leave `showing_` set and have
  // this one refused.
  RecoverLostPanel();
  if (!initialised_) {
    Call(interstitial_.onShowFailed, int{kNotInitialised}, std::string("not initialised"));
    return;
  }
  if (showing_ != Showing::Nothing) {
    Call(interstitial_.onShowFailed, int{kAlreadyShowing}, std::string("an advert is showing"));
    return;
  }
  // Tested after the two cases above because readiness is false in them too, and the caller would
  // get kNotReady instead of the real reason.
  if (!isInterstitialReady()) {
    Call(interstitial_.onShowFailed, int{kNotReady}, std::string("no interstitial loaded"));
    return;
  }
  if (!Open(Showing::Interstitial)) {
    Call(interstitial_.onShowFailed, int{kNoPanel}, std::string("no advert panel in the scene"));
    return;
  }
  // Used up only once the panel is open, so a show that failed with kNoPanel keeps the loaded
  // interstitial for another try.
  interstitialReady_ = false;
  Call(interstitial_.onOpened);
  Call(interstitial_.onShowSucceeded);
}

void HouseAds::showRewardedVideo() {
  RecoverLostPanel();
  if (!initialised_) {
    Call(rewarded_.onShowFailed, int{kNotInitialised}, std::string("not initialised"));
    return;
  }
  if (showing_ != Showing::Nothing) {
    Call(rewarded_.onShowFailed, int{kAlreadyShowing}, std::string("an advert is showing"));
    return;
  }
  if (!isRewardedVideoAvailable()) {
    Call(rewarded_.onShowFailed, int{kNotReady}, std::string("no rewarded video available"));
    return;
  }
  if (!Open(Showing::Rewarded)) {
    Call(rewarded_.onShowFailed, int{kNoPanel}, std::string("no advert panel in the scene"));
    return;
  }
  // With AfterLoad, listeners hear that the video is gone before they hear onOpened.
  SetRewardedAvailable(false);
  Call(rewarded_.onOpened);
  Call(rewarded_.onStarted);
  // A video without length is watched as it starts.
  if (watched_) Call(rewarded_.onEnded);
}

void HouseAds::subscribe(InterstitialCallbacks callbacks) {
  // Replaces the whole earlier set, so there is one interstitial subscriber at a time.
  interstitial_ = std::move(callbacks);
}

void HouseAds::subscribe(RewardedCallbacks callbacks) {
  rewarded_ = std::move(callbacks);
}

void HouseAds::RecoverLostPanel() {
  if (showing_ == Showing::Nothing) return;
  engine::GameObject* panel = panel_.get();
  // A panel that still exists but is inactive counts as lost too. Closing then runs the usual
  // callbacks, so a video already watched to the end still earns its reward.
  if (panel && panel->activeInHierarchy()) return;
  Log("the advert panel went away while an advert showed; closed");
  CloseAdvert();
}

bool HouseAds::Open(Showing kind) {
  engine::Engine& e = engine::Engine::Get();
  engine::GameObject* panel = e.FindObject(kPanel);
  engine::GameObject* close = e.FindObject(kClose);
  auto* closeButton = close ? close->GetComponent<engine::Button>() : nullptr;
  // Refused before any state changes, so a failed open leaves nothing to undo. The countdown label
  // is not required.
  if (!panel || !closeButton) return false;
  panel_ = panel;
  close_ = close;
  countdown_ = e.FindObject(kCountdown);

  // The service owns the panel's buttons while it shows.
  std::weak_ptr<HouseAds> weak = weak_from_this();
  // Listeners from an earlier show are still on the button; without this they would pile up and
  // one press would run ClosePressed several times.
  closeButton->onClick.RemoveAllListeners();
  closeButton->onClick.AddListener([weak] {
    if (auto self = weak.lock()) self->ClosePressed();
  });
  if (auto* body = panel->GetComponent<engine::Button>()) {
    body->onClick.RemoveAllListeners();
    body->onClick.AddListener([weak] {
      if (auto self = weak.lock()) self->AdvertPressed();
    });
  }

  showing_ = kind;
  // Makes a tick still pending from the previous advert stop in Tick.
  ++show_;
  if (kind == Showing::Rewarded) {
    secondsLeft_ = config_.rewardedSeconds;
    // A length of 0 counts as watched at once: no tick is scheduled, and showRewardedVideo reports
    // onEnded itself.
    watched_ = secondsLeft_ <= 0;
    closeSecondsLeft_ = 0;
  } else {
    secondsLeft_ = 0;
    watched_ = false;
    closeSecondsLeft_ = config_.interstitialCloseSeconds;
  }
  if (Toucher* toucher = GlobalToucher()) {
    // Remembered because the touches may already have been off, and closing must not turn them on
    // then.
    touchesWereOn_ = toucher->Enable;
    toucher->Enable = false;
  }
  panel->SetActive(true);
  // A rewarded video can be left at any time; an interstitial after its wait.
  close->SetActive(kind == Showing::Rewarded || closeSecondsLeft_ <= 0);
  UpdateCountdown();
  // The base to which ScheduleTick adds each second, so it is set before the first call.
  nextTickAt_ = e.time();
  if (!watched_ && (kind == Showing::Rewarded || closeSecondsLeft_ > 0)) ScheduleTick();
  return true;
}

// Each tick is due a whole second after the one before, however late a frame ran it, so a long
// countdown does not drift.
void HouseAds::ScheduleTick() {
  engine::Engine& e = engine::Engine::Get();
  nextTickAt_ += kTick;
  std::weak_ptr<HouseAds> weak = weak_from_this();
  const uint64_t show = show_;
  // Opened at 10.0, the first tick is due at 11; if a frame runs it at 11.3, the next is still due
  // at 12 and waits 0.7 s.
  e.Delay(nextTickAt_ - e.time(), [weak, show] {
    if (auto self = weak.lock()) self->Tick(show);
  });
}

void HouseAds::Tick(uint64_t show) {
  // A stale tick ends here without scheduling another, which keeps one chain of ticks per show.
  if (show != show_ || showing_ == Showing::Nothing) return;
  // While paused the seconds stand still but the ticks go on, so counting picks up again without a
  // restart.
  if (!paused_) {
    if (showing_ == Showing::Rewarded) {
      // With 15 seconds, the fifteenth tick that is not paused reaches 0 and marks the video
      // watched.
      if (--secondsLeft_ <= 0) {
        secondsLeft_ = 0;
        watched_ = true;
      }
    } else if (--closeSecondsLeft_ <= 0) {
      closeSecondsLeft_ = 0;
      if (engine::GameObject* close = close_.get()) close->SetActive(true);
    }
    UpdateCountdown();
  }
  // Reached once per show, since no further tick is scheduled. The advert stays up, and its reward
  // waits for the close.
  if (showing_ == Showing::Rewarded && watched_) {
    Call(rewarded_.onEnded);
    return;
  }
  if (showing_ == Showing::Interstitial && closeSecondsLeft_ <= 0) return;
  ScheduleTick();
}

void HouseAds::UpdateCountdown() {
  // Stays empty for an interstitial that can be closed, which clears the label.
  std::string text;
  if (showing_ == Showing::Rewarded) {
    text = watched_ ? "Reward earned!" : "Reward in " + std::to_string(secondsLeft_) + " s";
  } else if (showing_ == Showing::Interstitial && closeSecondsLeft_ > 0) {
    text = "Close in " + std::to_string(closeSecondsLeft_) + " s";
  }
  SetText(countdown_, text);
}

void HouseAds::CloseAdvert() {
  if (engine::GameObject* panel = panel_.get()) panel->SetActive(false);
  if (Toucher* toucher = GlobalToucher()) toucher->Enable = touchesWereOn_;
  const Showing was = showing_;
  // Worked out now, because the reset below clears `watched_`.
  const bool rewarded = was == Showing::Rewarded && watched_;
  // All state is reset before the callbacks, so one that calls back into the service finds nothing
  // showing.
  showing_ = Showing::Nothing;
  watched_ = false;
  secondsLeft_ = 0;
  closeSecondsLeft_ = 0;
  panel_ = nullptr;
  countdown_ = nullptr;
  close_ = nullptr;
  if (was == Showing::Interstitial) {
    Call(interstitial_.onClosed);
  } else if (was == Showing::Rewarded) {
    if (rewarded) {
      // Without client-side callbacks the reward is only logged, but onClosed still follows.
      if (clientSideCallbacks_)
        Call(rewarded_.onRewarded, config_.rewardedPlacement, config_.rewardAmount);
      else
        Log("reward earned; client-side reward callbacks are off, so none is reported");
    }
    Call(rewarded_.onClosed);
    // The next video's wait counts from this close: with 3 seconds, it is available 3 s from now.
    StartRewardedLoad();
  }
}

void HouseAds::ClosePressed() {
  // The listeners stay on the button after a close, so a press can arrive with no advert showing.
  if (showing_ == Showing::Nothing) return;
  // The close button only shows when closing is allowed; a press that slips through early
  // (a key) is ignored.
  if (showing_ == Showing::Interstitial && closeSecondsLeft_ > 0) return;
  // A rewarded video left early also gets here and closes without a reward.
  CloseAdvert();
}

// Only reports the click; the advert stays open and its countdown runs on.
void HouseAds::AdvertPressed() {
  if (showing_ == Showing::Interstitial)
    Call(interstitial_.onClicked);
  else if (showing_ == Showing::Rewarded)
    Call(rewarded_.onClicked, config_.rewardedPlacement);
}

}  // namespace drelmoor
