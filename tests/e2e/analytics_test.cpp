// The analytics of whole runs: what a run's end, its finish panel and the booking of its gold
// leave in analytics.jsonl in the data folder, and a data folder that cannot take the file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e_support.h"

namespace {

using nlohmann::json;

// A fresh game's run: the first map kept, the start button, fifteen digs from side to side (every
// dig of a run before any upgrade), the finish panel, then the continue button.
json PlayOneRun() {
  json steps = e2e::FirstLaunch();
  for (const json& step : json::array({{{"frames", 5}},
                                       {{"tap", "startBtn"}},
                                       {{"until", {{"active", "autoDig"}}}, {"timeout", 30}},
                                       {{"until", {{"active", "digHint"}}}, {"timeout", 5}}}))
    steps.push_back(step);
  for (int i = 0; i < 15; ++i) {
    steps.push_back({{"tap", {i % 2 ? 810 : 270, 960}}});
    steps.push_back({{"wait", 1.0}});
  }
  steps.push_back({{"until", {{"active", "finishPanel"}}}, {"timeout", 60}});
  steps.push_back({{"tap", "overNormal"}});
  steps.push_back({{"frames", 5}});
  return steps;
}

std::vector<json> ReadLines(const std::string& path) {
  std::vector<json> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  return lines;
}

std::vector<std::string> LogLinesWith(const std::string& path, const std::string& part) {
  std::vector<std::string> found;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    if (line.find(part) != std::string::npos) found.push_back(line);
  return found;
}

TEST(AnalyticsE2E, ARunEndReportsLevelGoldAndBestDepthThenTheFinishAndTheBooking) {
  const std::string dir = e2e::FreshDir("analytics_run");
  std::vector<std::string> args = {"--seed", "1", "--dt", "0.02", "--set",
                                   "secondAnalytics.channel=itch"};
  for (auto& a : e2e::AllDiscovered(dir)) args.push_back(a);
  auto r = e2e::Play(dir, PlayOneRun(), args);
  ASSERT_EQ(r.status, 0) << r.err;

  std::vector<json> events;
  for (const json& line : ReadLines(dir + "/analytics.jsonl")) {
    ASSERT_TRUE(line["time"].is_number()) << line;
    if (line["service"] == "analytics") events.push_back(line);
  }
  std::vector<std::string> names;
  for (const json& e : events) names.push_back(e["event"]);
  const std::vector<std::string> expected = {"currLv", "currGold", "BestDepth", "ShowFinish",
                                             "AddGold"};
  ASSERT_EQ(names, expected);

  // The state at the run's end: the first map, the starting gold, no best depth yet.
  EXPECT_EQ(events[0]["params"], json::parse(R"({"lv": 0})"));
  EXPECT_EQ(events[1]["params"], json::parse(R"({"gold": 200})"));
  EXPECT_EQ(events[2]["params"], json::parse(R"({"depth": 0})"));
  EXPECT_EQ(events[3]["params"], json::object());
  // The continue button booked the run's earnings.
  const int booked = r.state["game"]["gold"].get<int>() - 200;
  EXPECT_GT(booked, 0);
  EXPECT_EQ(events[4]["params"], json({{"value", booked}}));
  for (size_t i = 1; i < events.size(); ++i)
    EXPECT_GE(events[i]["time"].get<double>(), events[i - 1]["time"].get<double>());

  // The other two services started with the settings, the override included.
  const std::string log = dir + "/drelmoor.log";
  EXPECT_EQ(LogLinesWith(log, "attribution started for com.drelmoor.game").size(), 1u);
  EXPECT_EQ(LogLinesWith(log, "second analytics started on channel itch").size(), 1u);
}

TEST(AnalyticsE2E, AFileThatCannotBeWrittenIsLoggedOnceAndTheRunPlaysToTheEnd) {
  const std::string dir = e2e::FreshDir("analytics_unwritable");
  // A folder where the file belongs: no user, however powerful, can open it as a file.
  std::filesystem::create_directory(dir + "/analytics.jsonl");
  std::vector<std::string> args = {"--seed", "1", "--dt", "0.02"};
  for (auto& a : e2e::AllDiscovered(dir)) args.push_back(a);
  auto r = e2e::Play(dir, PlayOneRun(), args);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_GT(r.state["game"]["gold"].get<int>(), 200) << "the run's earnings were booked";
  EXPECT_EQ(LogLinesWith(dir + "/drelmoor.log", "analytics.jsonl").size(), 1u);
}

}  // namespace
