#pragma once
// The three services the game reports to, as the game uses them: the analytics service (named
// events, some with one integer parameter), the install-attribution service (advert clicks, by
// name) and a second analytics service that the game only starts. Every call is fire-and-forget;
// an operation that fails throws, and the game's callers catch it and log it.
//
// The services in use sit in `AnalyticsServices`. The scene's start-up behaviours put the local
// providers there (the JSON-lines files of the services layer) unless a test has put its own
// there.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace drelmoor {

// The answer of the analytics service's dependency check.
enum class DependencyStatus {
  Available,    // ready to be initialised
  Unavailable,  // something it needs is missing; it stays uninitialised
};

class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;

  // Checks (and fixes what it can of) what the service needs; `done` receives the status later,
  // on the frame thread.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  // Initialises the service's default application instance; allowed after an Available answer.
  // Until it has run, logging an event fails.
  virtual void InitDefaultApp() = 0;
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  // After this long without an event, the next event counts as a new visit.
  virtual void SetSessionTimeoutDuration(std::chrono::seconds timeout) = 0;
  virtual void LogEvent(const std::string& name) = 0;
  virtual void LogEvent(const std::string& name, const std::string& param, int32_t value) = 0;
};

class IAttributionService {
 public:
  virtual ~IAttributionService() = default;

  virtual void SetDevKey(const std::string& devKey) = 0;
  virtual void SetAppId(const std::string& appId) = 0;
  // Starts the service; its callbacks go to the scene object named `callbackReceiver`.
  virtual void Start(const std::string& devKey, const std::string& callbackReceiver) = 0;
  // An event by name, without values; fails before a successful Start.
  virtual void TrackEvent(const std::string& name) = 0;
};

class ISecondAnalyticsService {
 public:
  virtual ~ISecondAnalyticsService() = default;

  virtual void Start(const std::string& appKey, const std::string& channelId) = 0;
  // The service's own diagnostic logging (the game turns it on in debug builds).
  virtual void SetLogEnabled(bool enabled) = 0;
};

// The services the game's calls go to; empty until the start-up behaviours (or a test) set them.
struct AnalyticsServices {
  static inline std::shared_ptr<IAnalyticsService> analytics;
  static inline std::shared_ptr<IAttributionService> attribution;
  static inline std::shared_ptr<ISecondAnalyticsService> second;
};

}  // namespace drelmoor
