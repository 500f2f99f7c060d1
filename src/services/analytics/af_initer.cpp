/*
 * Installs the local attribution service, then starts it with three settings. An empty setting or
 * an exception ends the start with a line in the debug log. The destructor passes the instance
 * kept in `installed_` to UninstallIfCurrent.
 */
#include "services/analytics/af_initer.h"

#include <exception>
#include <string>

#include "engine/core/engine.h"
#include "framework/debug_log.h"
#include "game/ports/analytics_service.h"
#include "services/analytics/analytics_settings.h"
#include "services/analytics/local_analytics.h"

namespace drelmoor {

AFIniter::~AFIniter() {
  UninstallIfCurrent(AnalyticsServices::attribution, installed_);
}

void AFIniter::Start() {
  // Done before the settings are checked, so an abandoned start comes after the installation.
  // `attribution` must be set by the time it is dereferenced below.
  installed_ = InstallLocalAttribution();
  const engine::Settings& settings = engine::Engine::Get().settings();
  const std::string devKey = settings.GetString(analytics_settings::kAttributionDevKey);
  const std::string appId = settings.GetString(analytics_settings::kAttributionAppId);
  const std::string receiver = settings.GetString(analytics_settings::kAttributionReceiver);
  for (const char* key :
       {analytics_settings::kAttributionDevKey, analytics_settings::kAttributionAppId,
        analytics_settings::kAttributionReceiver}) {
    // The first empty setting stops the start, and the log line names its key.
    if (settings.GetString(key).empty()) {
      DebugLog::Add(std::string("attribution not started: the setting ") + key + " is empty");
      return;
    }
  }
  IAttributionService& s = *AnalyticsServices::attribution;
  // Whatever the service throws ends here, so a rejected key does not interrupt the scene's start.
  try {
    s.SetDevKey(devKey);
    s.SetAppId(appId);
    s.Start(devKey, receiver);
  } catch (const std::exception& e) {
    DebugLog::Add(std::string("attribution not started: ") + e.what());
  } catch (...) {
    DebugLog::Add("attribution not started");
  }
}

}  // namespace drelmoor
