#pragma once
// What the analytics tests share: reading back a JSON-lines file and a service that records what
// it is sent (a fresh folder and the captured log are in test_files.h).

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/ports/analytics_service.h"
#include "support/test_files.h"

namespace drelmoor::testing {

// Every line of `path` parsed as JSON (a line that does not parse fails the test).
inline std::vector<nlohmann::json> ReadLines(const std::string& path) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << "not JSON: " << line;
    lines.push_back(std::move(j));
  }
  return lines;
}

struct SentEvent {
  std::string name;
  std::string param;  // empty for an event without a parameter
  int value = 0;
  bool operator==(const SentEvent&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const SentEvent& e) {
  return os << e.name << "(" << e.param << "=" << e.value << ")";
}

// Records every event; with `fail` set, every call throws instead.
class RecordingAnalytics : public IAnalyticsService {
 public:
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
    done(DependencyStatus::Available);
  }
  void InitDefaultApp() override {}
  void SetAnalyticsCollectionEnabled(bool) override {}
  void SetUserProperty(const std::string&, const std::string&) override {}
  void SetSessionTimeoutDuration(std::chrono::seconds) override {}
  void LogEvent(const std::string& name) override {
    if (fail) throw std::runtime_error("service down");
    events.push_back({name, "", 0});
  }
  void LogEvent(const std::string& name, const std::string& param, int32_t value) override {
    if (fail) throw std::runtime_error("service down");
    events.push_back({name, param, value});
  }

  std::vector<SentEvent> events;
  bool fail = false;
};

}  // namespace drelmoor::testing
