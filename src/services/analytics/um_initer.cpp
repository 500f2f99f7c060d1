/*
 * Installs the local second analytics provider if its slot is free, then starts whichever provider
 * the slot holds with the key and channel from the settings. Failures end in the debug log and do
 * not leave Start as exceptions.
 */
#include "services/analytics/um_initer.h"

#include <exception>
#include <string>

#include "engine/core/engine.h"
#include "framework/debug_log.h"
#include "game/ports/analytics_service.h"
#include "services/analytics/analytics_settings.h"
#include "services/analytics/local_analytics.h"

namespace drelmoor {

UMIniter::~UMIniter() {
  // installed_ is null when the slot was already taken, so a service put there by others stays.
  UninstallIfCurrent(AnalyticsServices::second, installed_);
}

void UMIniter::Start() {
  installed_ = InstallLocalSecondAnalytics();
  const engine::Settings& settings = engine::Engine::Get().settings();
  const std::string appKey = settings.GetString(analytics_settings::kSecondAppKey);
  const std::string channel = settings.GetString(analytics_settings::kSecondChannel);
  for (const char* key : {analytics_settings::kSecondAppKey, analytics_settings::kSecondChannel}) {
    if (settings.GetString(key).empty()) {
      DebugLog::Add(std::string("second analytics not started: the setting ") + key + " is empty");
      return;
    }
  }
  // Not null: the install call above either filled the slot or found it occupied.
  ISecondAnalyticsService& s = *AnalyticsServices::second;
  try {
    s.Start(appKey, channel);
    // Reached only when Start did not throw.
    s.SetLogEnabled(kDebugBuild);
  } catch (const std::exception& e) {
    DebugLog::Add(std::string("second analytics not started: ") + e.what());
  } catch (...) {
    DebugLog::Add("second analytics not started");
  }
}

}  // namespace drelmoor
