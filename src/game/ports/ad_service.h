#pragma once
// The advert mediation service as the game sees it: the operations it calls and the callbacks it
// subscribes to. Every callback is delivered on the frame thread, in the order the service
// reports them. A provider implements the operations and invokes the callbacks it is given.

#include <functional>
#include <string>

namespace drelmoor {

// The callbacks of interstitials. Unset ones are skipped.
struct InterstitialCallbacks {
  std::function<void()> onReady;
  std::function<void(int code, const std::string& description)> onLoadFailed;
  std::function<void()> onShowSucceeded;
  std::function<void(int code, const std::string& description)> onShowFailed;
  std::function<void()> onClicked;
  std::function<void()> onOpened;
  std::function<void()> onClosed;
  // An interstitial that pays a reward (some networks offer them).
  std::function<void()> onRewarded;
};

// The callbacks of rewarded videos. Unset ones are skipped.
struct RewardedCallbacks {
  std::function<void(bool available)> onAvailabilityChanged;
  std::function<void()> onOpened;
  std::function<void()> onStarted;
  std::function<void()> onEnded;
  // The video was watched to its reward; `amount` is the placement's reward amount.
  std::function<void(const std::string& placement, int amount)> onRewarded;
  std::function<void()> onClosed;
  std::function<void(int code, const std::string& description)> onShowFailed;
  std::function<void(const std::string& placement)> onClicked;
};

class IAdService {
 public:
  virtual ~IAdService() = default;

  // Reward callbacks are delivered by the client itself rather than only by a server.
  virtual void setClientSideCallbacks(bool enabled) = 0;
  // Starts the service with the application key.
  virtual void init(const std::string& appKey) = 0;
  // The application was paused (true) or resumed (false).
  virtual void onApplicationPause(bool paused) = 0;

  virtual void loadInterstitial() = 0;
  virtual bool isInterstitialReady() = 0;
  virtual void showInterstitial() = 0;

  virtual bool isRewardedVideoAvailable() = 0;
  virtual void showRewardedVideo() = 0;

  // Replace the subscribers of each kind (one set per kind; the last one set wins).
  virtual void subscribe(InterstitialCallbacks callbacks) = 0;
  virtual void subscribe(RewardedCallbacks callbacks) = 0;
};

}  // namespace drelmoor
