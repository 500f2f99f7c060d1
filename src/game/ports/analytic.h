#pragma once
// The game's way to the analytics: the `Analytic` component of global entity 0 (added by its
// scene adapter, AnalyticAdapter) and `Attribution` for the attribution service's events. No
// call ever stops the game: a missing or failing service leaves a line in the engine's log.

#include <cstdint>
#include <exception>
#include <string>

#include "engine/core/log.h"
#include "framework/component.h"
#include "game/ports/analytics_service.h"

namespace drelmoor {

namespace analytics_detail {

// Runs `send` against `service`; a missing service or a failure becomes one log line.
template <class Service, class Send>
void Guarded(const char* what, const std::string& event, const Service& service, Send send) {
  if (!service) {
    engine::Log(std::string(what) + ": " + event + " not sent: no service");
    return;
  }
  try {
    send(*service);
  } catch (const std::exception& e) {
    engine::Log(std::string(what) + ": " + event + " not sent: " + e.what());
  } catch (...) {
    engine::Log(std::string(what) + ": " + event + " not sent");
  }
}

}  // namespace analytics_detail

struct Analytic : IComponent {
  // An event without parameters.
  void LogEvent(const std::string& eName) const {
    analytics_detail::Guarded("analytics", eName, AnalyticsServices::analytics,
                              [&](IAnalyticsService& s) { s.LogEvent(eName); });
  }
  // An event with one integer parameter `keyname` = `valueName`.
  void LogEvent(const std::string& eName, const std::string& keyname, int valueName) const {
    analytics_detail::Guarded(
        "analytics", eName, AnalyticsServices::analytics,
        [&](IAnalyticsService& s) { s.LogEvent(eName, keyname, int32_t{valueName}); });
  }
};

// Advert clicks for the install-attribution service ("InterstitialAdClickedEvent",
// "RewardedVideoAdClickedEvent").
struct Attribution {
  static void TrackEvent(const std::string& name) {
    analytics_detail::Guarded("attribution", name, AnalyticsServices::attribution,
                              [&](IAttributionService& s) { s.TrackEvent(name); });
  }
};

}  // namespace drelmoor
