/*
 * Connects the advert components to the current advert service. Each `Add` builds callbacks that
 * pass service events on to the handlers stored in the component, subscribes them and attaches the
 * component to the entity. Handlers are looked up when an event arrives, so they can be set or
 * replaced after `Add`. Interstitials are requested in `Add` and again after each close, while the
 * rewarded adapter requests no load itself.
 */
#include "services/ads/ad_adapters.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "game/ports/analytic.h"
#include "services/ads/ad_service_registry.h"

namespace drelmoor {
namespace {

void Log(const std::string& line) {
  engine::Log("adverts: " + line);
}

std::string Error(int code, const std::string& description) {
  return " (" + std::to_string(code) + ": " + description + ")";
}

}  // namespace

void InterstitialAdAdapter::Add(const EntityPtr& entity) {
  // Checked before anything is subscribed, so a failed call leaves no callbacks behind.
  if (!entity) throw std::invalid_argument("InterstitialAdAdapter::Add: null entity");
  const std::shared_ptr<IAdService> service = AdServices::Current();
  if (!value) value = std::make_shared<InterstitialAd>();
  // The callbacks go to the service, so they hold the component and the service weakly and do not
  // prolong the life of either.
  std::weak_ptr<InterstitialAd> weak = value;
  std::weak_ptr<IAdService> weakService = service;

  InterstitialCallbacks on;
  on.onReady = [] { Log("interstitial ready"); };
  on.onLoadFailed = [](int code, const std::string& description) {
    Log("interstitial load failed" + Error(code, description));
  };
  on.onShowSucceeded = [] { Log("interstitial show succeeded"); };
  on.onShowFailed = [](int code, const std::string& description) {
    Log("interstitial show failed" + Error(code, description));
  };
  on.onClicked = [] {
    Attribution::TrackEvent("InterstitialAdClickedEvent");
    Log("interstitial clicked");
  };
  on.onOpened = [] {
    // Counted on opening, so an advert that fails to show does not add to the count.
    ++AdServices::counts.interstitialsShown;
    Log("interstitial opened");
  };
  on.onClosed = [weak, weakService] {
    if (auto ad = weak.lock()) {
      // Copies: a handler may replace the handlers while it runs.
      if (auto closed = ad->onNormalClosed) closed();
      if (auto closed = ad->onClosed) closed(InterstitialRes::Closed);
    }
    // Runs after the handlers and outside the component check, so the next advert is requested
    // even if the component is gone.
    if (auto s = weakService.lock()) s->loadInterstitial();
    Log("interstitial closed");
  };
  // Uses the same `onClosed` handler as a close, and only the result value tells the two events
  // apart.
  on.onRewarded = [weak] {
    if (auto ad = weak.lock())
      if (auto closed = ad->onClosed) closed(InterstitialRes::Rewarded);
    Log("interstitial rewarded");
  };
  // Subscribing comes before the load request so that an event raised during that request already
  // has its callbacks.
  service->subscribe(std::move(on));

  value->service = service;
  service->loadInterstitial();
  entity->Add(value);
}

void RewardAdAdapter::Add(const EntityPtr& entity) {
  if (!entity) throw std::invalid_argument("RewardAdAdapter::Add: null entity");
  const std::shared_ptr<IAdService> service = AdServices::Current();
  if (!value) value = std::make_shared<RewardAd>();
  std::weak_ptr<RewardAd> weak = value;

  RewardedCallbacks on;
  on.onAvailabilityChanged = [](bool) {};
  on.onOpened = [] { ++AdServices::counts.rewardedShown; };
  on.onStarted = [] {};
  on.onEnded = [] {};
  // `onClose` receives whether a reward was earned: an amount of 0 gives false. A plain close
  // reaches `onNormalClosed` instead.
  on.onRewarded = [weak](const std::string&, int amount) {
    if (auto ad = weak.lock())
      if (auto handler = ad->onClose) handler(amount > 0);
  };
  on.onClosed = [weak] {
    if (auto ad = weak.lock())
      if (auto closed = ad->onNormalClosed) closed();
  };
  on.onShowFailed = [](int, const std::string&) {};
  on.onClicked = [](const std::string&) { Attribution::TrackEvent("RewardedVideoAdClickedEvent"); };
  service->subscribe(std::move(on));

  value->service = service;
  entity->Add(value);
}

}  // namespace drelmoor
