#pragma once
// The game's advert components, all on global entity 0: InterstitialAd and RewardAd (added by
// their scene adapters, which hold the advert service) and InterstitialLimit (added at start-up),
// the per-map counters that decide when an interstitial is due.

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "framework/component.h"
#include "game/ports/ad_service.h"
#include "game/setup/progress/int_row.h"
#include "game/setup/progress/lv_data.h"

namespace drelmoor {

enum class InterstitialRes { Rewarded = 0, Closed = 1 };

struct InterstitialAd : IComponent {
  // After an interstitial closed.
  std::function<void()> onNormalClosed;
  // With `Closed` after `onNormalClosed`; with `Rewarded` when an interstitial pays a reward.
  std::function<void(InterstitialRes)> onClosed;
  // After every Show(), whether or not an interstitial was ready.
  std::function<void()> onShow;
  // The advert service; without one nothing is ever ready.
  std::shared_ptr<IAdService> service;

  // Shows the interstitial when one is ready; a request without one is skipped silently.
  void Show() {
    if (service && service->isInterstitialReady()) service->showInterstitial();
    if (onShow) onShow();
  }
};

struct RewardAd : IComponent {
  // After a rewarded video closed.
  std::function<void()> onNormalClosed;
  // The reward handler: true when the video paid a reward above 0. One slot: each placement
  // stores its handler just before Show(); the last one stored stays until replaced.
  std::function<void(bool)> onClose;
  // At the start of every Show().
  std::function<void()> onShow;
  std::shared_ptr<IAdService> service;

  // Whether a rewarded video can be shown now.
  bool isReady() const { return service && service->isRewardedVideoAvailable(); }

  // Shows a rewarded video and returns true; false (and nothing shown) when none is available.
  bool Show() {
    if (onShow) onShow();
    if (!isReady()) return false;
    service->showRewardedVideo();
    return true;
  }
};

// The interstitial counters of the current map. `limitCounts` is not owned: the start screen
// points it at the map's row of `LvData.limitCounts`, so every change is saved with the
// progress. Slot 0 counts finish screens since the last interstitial, slot 1 paid upgrades made
// while a free-upgrade offer was pending.
struct InterstitialLimit : IComponent {
  // The sum of both counters at which `onSum` runs.
  static constexpr int kSumLimit = 7;
  // Every this many finish screens of a map, the finish screen asks for an interstitial.
  static constexpr int kFinishesPerInterstitial = 6;

  IntRow limitCounts{kLimitCountSlots};
  // Set once at start-up by the upgrade buttons: moves a pending free-upgrade offer.
  std::function<void()> onSum;

  int overCount() const { return Slot(0); }
  void overCount(int value) {
    SetSlot(0, value);
    ckeck();
  }
  int propCount() const { return Slot(1); }
  void propCount(int value) {
    SetSlot(1, value);
    ckeck();
  }

  // Runs `onSum` when both counters together have reached kSumLimit.
  void ckeck() {
    if (engine::SaturatingAdd(overCount(), propCount()) >= kSumLimit && onSum) onSum();
  }

 private:
  // A row too short to hold a slot (bound to a map row before the progress was loaded) reads
  // as 0 and ignores writes rather than writing past its end.
  int Slot(size_t i) const { return i < limitCounts.size() ? limitCounts[i] : 0; }
  void SetSlot(size_t i, int value) {
    if (i < limitCounts.size()) limitCounts[i] = value;
  }
};

}  // namespace drelmoor
