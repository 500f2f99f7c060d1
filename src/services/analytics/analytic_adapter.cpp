#include "services/analytics/analytic_adapter.h"

#include <exception>
#include <stdexcept>

#include "engine/core/log.h"
#include "framework/debug_log.h"
#include "game/progression/log_gold.h"
#include "services/analytics/local_analytics.h"

namespace drelmoor {
namespace {

// The adapter that connected LogGold, so that only it disconnects it.
const AnalyticAdapter* gLogGoldOwner = nullptr;

void Initialise(IAnalyticsService& s) {
  s.InitDefaultApp();
  s.SetAnalyticsCollectionEnabled(true);
  s.SetUserProperty(AnalyticAdapter::kSignUpMethodProperty, AnalyticAdapter::kSignUpMethod);
  s.SetSessionTimeoutDuration(AnalyticAdapter::kSessionTimeout);
}

}  // namespace

AnalyticAdapter::~AnalyticAdapter() {
  UninstallIfCurrent(AnalyticsServices::analytics, installed_);
  if (gLogGoldOwner == this) {
    LogGold::service = nullptr;
    gLogGoldOwner = nullptr;
  }
}

void AnalyticAdapter::Awake() {
  installed_ = InstallLocalAnalytics();
  // Gold movements go straight to the service in use at the time of each event.
  LogGold::service = [](const std::string& event, const std::string& param, int value) {
    const std::shared_ptr<IAnalyticsService> s = AnalyticsServices::analytics;
    if (!s) throw std::runtime_error("no analytics service");
    s->LogEvent(event, param, int32_t{value});
  };
  gLogGoldOwner = this;

  const std::shared_ptr<IAnalyticsService> service = AnalyticsServices::analytics;
  std::weak_ptr<IAnalyticsService> weak = service;
  try {
    service->CheckAndFixDependencies([weak](DependencyStatus status) {
      const std::shared_ptr<IAnalyticsService> s = weak.lock();
      if (!s) return;
      if (status != DependencyStatus::Available) {
        // Not a fault of the game (a device may lack what the service needs): a log line only.
        engine::Log("analytics: dependencies unavailable; events are not sent");
        return;
      }
      try {
        Initialise(*s);
      } catch (const std::exception& e) {
        DebugLog::Add(std::string("analytics: not initialised: ") + e.what());
      } catch (...) {
        DebugLog::Add("analytics: not initialised");
      }
    });
  } catch (const std::exception& e) {
    DebugLog::Add(std::string("analytics: the dependency check failed: ") + e.what());
  } catch (...) {
    DebugLog::Add("analytics: the dependency check failed");
  }
}

}  // namespace drelmoor
