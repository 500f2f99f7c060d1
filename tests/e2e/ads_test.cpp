// Adverts in whole runs of the game's own scene, with their readiness set from the command line:
// the finish panel's multiply video, the hidden multiply button when no video is to be had, the
// interstitial on every sixth finish screen of a map, and the auto-dig refill.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_support.h"

namespace {

using nlohmann::json;

// The finish panel drops in for 0.8 s; a tap on its buttons before it lands would press and
// release on different spots.
constexpr double kLanding = 1.0;
// The rewarded video's length in these runs.
constexpr int kVideoSeconds = 2;

// The first screen of a fresh game: the map screen, where the player keeps the first map.
json Launch() {
  json steps = json::array({{{"frames", 5}}});
  e2e::Append(steps, e2e::FirstLaunch());
  return steps;
}

// From the start screen to the miner waiting at the bottom of the opening hole.
json StartRun() {
  return json::array({{{"frames", 5}},
                      {{"tap", "startBtn"}},
                      {{"until", {{"active", "autoDig"}}}, {"timeout", 30}},
                      {{"frames", 2}}});
}

// A run from the start screen to the finish panel, dug by auto-dig.
json AutoDugRun() {
  json steps = StartRun();
  e2e::Append(steps, json::array({{{"tap", "autoDig"}},
                                  {{"until", {{"active", "finishPanel"}}}, {"timeout", 120}},
                                  {{"wait", kLanding}}}));
  return steps;
}

// A rewarded video from its start to its close after the end.
json WatchVideo() {
  return json::array({{{"until", {{"active", "adPanel"}}}, {"timeout", 5}},
                      {{"wait", kVideoSeconds + 0.5}},
                      {{"tap", "adClose"}},
                      {{"frames", 5}}});
}

std::vector<std::string> Ready(const std::string& rewarded, const std::string& interstitial) {
  return {"--seed", "1",
          "--set",  "ads.rewardedReady=" + rewarded,
          "--set",  "ads.interstitialReady=" + interstitial,
          "--set",  std::string("ads.rewardedSeconds=").append(std::to_string(kVideoSeconds)),
          "--set",  "ads.interstitialCloseSeconds=1"};
}

TEST(AdsE2E, AWatchedMultiplyVideoBooksTheRunsGoldTimesTheRate) {
  const std::string dir = e2e::FreshDir("ads_multiply");
  json script = Launch();
  e2e::Append(script, AutoDugRun());
  e2e::Append(script, json::array({{{"state", dir + "/finish.json"}}, {{"tap", "overDouble"}}}));
  e2e::Append(script, WatchVideo());
  std::vector<std::string> args = Ready("always", "never");
  for (auto& a : e2e::AllDiscovered(dir)) args.push_back(a);
  auto r = e2e::Play(dir, script, args);
  ASSERT_EQ(r.status, 0) << r.err;

  const json finish = e2e::ReadJson(dir + "/finish.json");
  EXPECT_EQ(finish["objects"]["overDouble"], true);
  const int earned = finish["game"]["goldAdd"].get<int>();
  ASSERT_GT(earned, 0) << "no find was eaten on this path";
  const int booked = r.state["game"]["gold"].get<int>() - 200;
  EXPECT_TRUE(booked == earned * 2 || booked == earned * 5) << booked << " for " << earned;
  EXPECT_EQ(r.state["store"]["dr_gold"], 200 + booked);
  EXPECT_EQ(r.state["ads"]["rewardedShown"], 1);
  EXPECT_EQ(r.state["objects"]["adPanel"], false);
  // The next run's start screen.
  EXPECT_EQ(r.state["objects"]["StartUI"], true);
}

TEST(AdsE2E, WithNoVideoToBeHadTheMultiplyButtonIsHidden) {
  const std::string dir = e2e::FreshDir("ads_no_video");
  json script = Launch();
  e2e::Append(script, AutoDugRun());
  std::vector<std::string> args = Ready("never", "never");
  for (auto& a : e2e::AllDiscovered(dir)) args.push_back(a);
  auto r = e2e::Play(dir, script, args);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.state["objects"]["finishPanel"], true);
  EXPECT_EQ(r.state["objects"]["overDouble"], false);
  EXPECT_EQ(r.state["objects"]["overNormal"], true);
  EXPECT_EQ(r.state["ads"]["rewardedReady"], false);
}

TEST(AdsE2E, EverySixthFinishScreenOfAMapShowsAnInterstitial) {
  const std::string dir = e2e::FreshDir("ads_sixth");
  // Four finish screens on this map already, and auto-dig for two runs.
  const auto preset =
      e2e::AllDiscovered(dir, nlohmann::json::parse(R"({"dr_limtCount00": 4, "dr_autoLimit": 2})"));
  json script = Launch();
  e2e::Append(script, AutoDugRun());
  e2e::Append(script, json::array({{{"state", dir + "/fifth.json"}},
                                   {{"tap", "overNormal"}},
                                   {{"until", {{"active", "startBtn"}}}, {"timeout", 30}}}));
  e2e::Append(script, AutoDugRun());
  e2e::Append(script, json::array({{{"state", dir + "/sixth.json"}},
                                   {{"until", {{"active", "adClose"}}}, {"timeout", 5}},
                                   {{"tap", "adClose"}},
                                   {{"frames", 5}},
                                   {{"tap", "overNormal"}},
                                   {{"frames", 5}}}));
  std::vector<std::string> args = Ready("never", "always");
  args.insert(args.end(), preset.begin(), preset.end());
  auto r = e2e::Play(dir, script, args);
  ASSERT_EQ(r.status, 0) << r.err;

  const json fifth = e2e::ReadJson(dir + "/fifth.json");
  EXPECT_EQ(fifth["objects"]["adPanel"], false);
  EXPECT_EQ(fifth["ads"]["interstitialsShown"], 0);
  EXPECT_EQ(fifth["game"]["limitCounts"][0], json::array({5, 0}));
  const json sixth = e2e::ReadJson(dir + "/sixth.json");
  EXPECT_EQ(sixth["objects"]["adPanel"], true);
  EXPECT_EQ(sixth["ads"]["interstitialsShown"], 1);
  EXPECT_EQ(sixth["game"]["limitCounts"][0], json::array({0, 0}));
  // Closed, and the game goes on.
  EXPECT_EQ(r.state["objects"]["adPanel"], false);
  EXPECT_EQ(r.state["store"]["dr_limtCount00"], 0);
}

TEST(AdsE2E, AutoDigWithoutUsesIsRefilledByAWatchedVideo) {
  const std::string dir = e2e::FreshDir("ads_refill");
  const auto preset = e2e::AllDiscovered(dir, nlohmann::json::parse(R"({"dr_autoLimit": 0})"));
  json script = Launch();
  e2e::Append(script, StartRun());
  script.push_back({{"tap", "autoDig"}});
  e2e::Append(script, WatchVideo());
  std::vector<std::string> args = Ready("always", "never");
  args.insert(args.end(), preset.begin(), preset.end());
  auto r = e2e::Play(dir, script, args);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.state["store"]["dr_autoLimit"], 5);
  // The refill starts nothing: the miner waits for a tap.
  EXPECT_EQ(r.state["run"]["autoDig"], false);
  EXPECT_EQ(r.state["objects"]["autoDig"], true);
}

// Without uses the video mark stands out above the auto-dig button where the counter was; a tap
// on it offers the refill video and digs nothing.
TEST(AdsE2E, ATapOnTheAutoDigVideoMarkOpensTheVideoAndDigsNothing) {
  const std::string dir = e2e::FreshDir("ads_counter_tap");
  e2e::WriteFile(dir + "/preset.json", R"({"dr_autoLimit": 0})");
  json script = Launch();
  e2e::Append(script, StartRun());
  // Taps dig from the frame after the dig hint shows.
  e2e::Append(script, json::array({{{"until", {{"active", "digHint"}}}, {"timeout", 5}},
                                   {{"frames", 2}},
                                   {{"tap", "autoDigVideo"}},
                                   {{"until", {{"active", "adPanel"}}}, {"timeout", 5}},
                                   {{"wait", 1}}}));
  std::vector<std::string> args = Ready("always", "never");
  args.insert(args.end(), {"--preset", dir + "/preset.json"});
  auto r = e2e::Play(dir, script, args);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.state["run"]["digs"][0], 0);
  EXPECT_EQ(r.state["screen"], "digging");
}

}  // namespace
