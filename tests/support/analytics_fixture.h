#pragma once
// What the analytics tests share: a fresh folder, reading back a JSON-lines file and the engine's
// log, and a service that records what it is sent.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/ports/analytics_service.h"

namespace drelmoor::testing {

// A fresh, empty folder named after the running test.
inline std::string FreshDir() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  const auto dir = std::filesystem::temp_directory_path() / "drelmoor_analytics_tests" / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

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

// The engine's log lines written from the moment this is made.
class LogCapture {
 public:
  explicit LogCapture(const std::string& dir) : path_(dir + "/engine.log") {
    engine::SetLogFile(path_);
  }
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    std::ifstream in(path_);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  size_t Count(const std::string& part) const {
    size_t n = 0;
    for (const auto& l : lines()) n += l.find(part) != std::string::npos;
    return n;
  }

 private:
  std::string path_;
};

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
