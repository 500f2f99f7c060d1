#pragma once
// The local providers of the analytics, attribution and second analytics services. The first two
// append one JSON object per event to analytics.jsonl in the data folder:
//   {"time": <device clock, seconds since 1970 UTC>, "service": "analytics" | "attribution",
//    "event": <name>, "params": {<name>: <integer>}, ...}
// Analytics lines also carry "session" (the visit the event belongs to, counted with the
// inactivity time-out) and "user" (the user properties, when any are set). The second analytics
// service collects nothing the game sends; starting it leaves a line in the engine's log.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/ports/analytics_service.h"
#include "services/analytics/json_lines_file.h"

namespace drelmoor {

// The time stamp of a line, in seconds.
using AnalyticsClock = std::function<double()>;
// The engine's device clock (seconds since 1970 UTC, automation offset included); 0 without an
// engine.
double DeviceClockSeconds();

// The folder the engine keeps the saved progress in: the folder of the store's file (the
// --data-dir folder or the per-user one). Empty while the store is absent or kept in memory.
std::string DataFolder();
// analytics.jsonl in the data folder, or empty without one.
std::string AnalyticsFilePath();
// The one sink of `path` while anybody holds it, so that the providers writing to the same file
// share it (and report a failing file once between them).
std::shared_ptr<JsonLinesFile> SharedSink(const std::string& path);

class LocalAnalytics : public IAnalyticsService {
 public:
  explicit LocalAnalytics(std::shared_ptr<JsonLinesFile> sink,
                          AnalyticsClock clock = DeviceClockSeconds);

  // Available when the sink's folder exists; the answer comes on the frame thread (at once
  // without an engine).
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  // Throws unless the last dependency check answered Available.
  void InitDefaultApp() override;
  void SetAnalyticsCollectionEnabled(bool enabled) override { collecting_ = enabled; }
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void SetSessionTimeoutDuration(std::chrono::seconds timeout) override;
  // Throw before InitDefaultApp. With collection off nothing is written.
  void LogEvent(const std::string& name) override;
  void LogEvent(const std::string& name, const std::string& param, int32_t value) override;

  bool initialised() const { return initialised_; }
  bool collecting() const { return collecting_; }
  const std::map<std::string, std::string>& userProperties() const { return user_; }
  std::chrono::seconds sessionTimeout() const { return timeout_; }
  // The current visit, from 1; 0 before the first event.
  int session() const { return session_; }

 private:
  void Write(const std::string& name, nlohmann::json params);

  std::shared_ptr<JsonLinesFile> sink_;
  AnalyticsClock clock_;
  std::optional<DependencyStatus> status_;
  bool initialised_ = false;
  bool collecting_ = true;
  std::map<std::string, std::string> user_;
  std::chrono::seconds timeout_{std::chrono::minutes(30)};
  int session_ = 0;
  double lastEvent_ = 0;
};

class LocalAttribution : public IAttributionService {
 public:
  explicit LocalAttribution(std::shared_ptr<JsonLinesFile> sink,
                            AnalyticsClock clock = DeviceClockSeconds);

  void SetDevKey(const std::string& devKey) override { devKey_ = devKey; }
  void SetAppId(const std::string& appId) override { appId_ = appId; }
  // Throws std::invalid_argument, and stays stopped, for a developer key that is not 22 letters,
  // an application id that is empty or holds blanks, or an empty receiver name.
  void Start(const std::string& devKey, const std::string& callbackReceiver) override;
  // Throws before a successful Start.
  void TrackEvent(const std::string& name) override;

  bool started() const { return started_; }
  const std::string& devKey() const { return devKey_; }
  const std::string& appId() const { return appId_; }
  const std::string& receiver() const { return receiver_; }

 private:
  std::shared_ptr<JsonLinesFile> sink_;
  AnalyticsClock clock_;
  std::string devKey_;
  std::string appId_;
  std::string receiver_;
  bool started_ = false;
};

class LocalSecondAnalytics : public ISecondAnalyticsService {
 public:
  // Throws std::invalid_argument, and stays stopped, for an application key that is not 24
  // lowercase hexadecimal digits or an empty channel id.
  void Start(const std::string& appKey, const std::string& channelId) override;
  void SetLogEnabled(bool enabled) override;

  bool started() const { return started_; }
  bool logEnabled() const { return logEnabled_; }
  const std::string& channel() const { return channel_; }

 private:
  bool started_ = false;
  bool logEnabled_ = false;
  std::string channel_;
};

// Each puts a local provider, writing to the data folder's analytics.jsonl, in its slot of
// AnalyticsServices when the slot is empty, and returns it; null when the slot was taken (a test
// or another start-up put a service there). The providers share one sink.
std::shared_ptr<LocalAnalytics> InstallLocalAnalytics();
std::shared_ptr<LocalAttribution> InstallLocalAttribution();
std::shared_ptr<LocalSecondAnalytics> InstallLocalSecondAnalytics();

// Empties `slot` if it still holds `installed` (what an Install function returned).
template <class Slot, class Installed>
void UninstallIfCurrent(Slot& slot, const std::shared_ptr<Installed>& installed) {
  if (installed && slot == installed) slot.reset();
}

}  // namespace drelmoor
