#pragma once
// The advert service the game's adapters and start-up use, and what it has shown so far.
// Tests put their own service here before the scene binds; otherwise the house-advert service is
// made from the settings on first use and serves the whole run of the program.

#include <memory>

#include "game/ports/ad_service.h"

namespace drelmoor {

// What the adapters count as adverts opened on screen (the --state dump reports it).
struct AdCounts {
  int interstitialsShown = 0;
  int rewardedShown = 0;
};

struct AdServices {
  using Counts = AdCounts;

  static inline std::shared_ptr<IAdService> service;
  static inline Counts counts;

  // `service`, made first (the house-advert service, from the live engine's settings) when
  // empty.
  static std::shared_ptr<IAdService> Current();
  // Drops the service and zeroes the counts (tests, between their engines).
  static void Reset();
};

}  // namespace drelmoor
