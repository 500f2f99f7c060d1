// The first scene end to end: a tap raises the banner after a short wait and counts itself in
// the store; a second start with the same data folder reads the count back.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "e2e_support.h"

namespace {

using nlohmann::json;

// These runs play the first scene, which the game keeps under the name "Demo".
e2e::Run PlayDemo(const std::string& dir, const json& script, std::vector<std::string> args = {}) {
  args.insert(args.begin(), {"--scene", "Demo"});
  return e2e::Play(dir, script, std::move(args));
}

TEST(DemoSceneE2E, TapRaisesTheBannerAndTheCountSurvivesARestart) {
  const std::string dir = e2e::FreshDir("first_tap");
  auto first = PlayDemo(dir, json::parse(R"([
      {"frames": 3},
      {"until": {"inactive": "doneBanner"}, "timeout": 1},
      {"tap": [540, 600]},
      {"until": {"active": "doneBanner"}, "timeout": 2},
      {"frames": 2}])"));
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.state["store"]["demo_taps"], 1);
  EXPECT_EQ(first.state["objects"]["doneBanner"], true);

  auto second = PlayDemo(dir, json::parse(R"([{"frames": 5}])"));
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.state["store"]["demo_taps"], 1);
  EXPECT_EQ(second.state["objects"]["doneBanner"], true);
}

TEST(DemoSceneE2E, TheBannerWaitsForTheTimer) {
  const std::string dir = e2e::FreshDir("first_wait");
  // At 60 frames a second the half-second timer has not run out six frames after the tap.
  auto r = PlayDemo(dir, json::parse(R"([{"frames": 2}, {"tap": [100, 100]}, {"frames": 5}])"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.state["objects"]["doneBanner"], false);
  EXPECT_FALSE(r.state["store"].contains("demo_taps"));
}

TEST(DemoSceneE2E, BadInputStopsWithAMessageNamingIt) {
  const std::string dir = e2e::FreshDir("first_bad");
  struct Case {
    json script;
    std::vector<std::string> args;
    std::string message;
  };
  e2e::WriteFile(dir + "/broken.json", "[{\"wait\": ");
  const std::vector<Case> cases = {
      {json(), {"--bogus"}, "unknown option \"--bogus\""},
      {json(), {"--script", dir + "/broken.json"}, "is not JSON"},
      {json(), {"--script", dir + "/missing.json"}, "cannot read script"},
      {json::parse(R"([{"tap": "nobody"}])"), {}, "no scene object named \"nobody\""},
      {json::parse(R"([{"until": {"active": "doneBanner"}, "timeout": 0.3}])"),
       {},
       "did not become active"},
  };
  for (const Case& c : cases) {
    auto r = PlayDemo(dir, c.script, c.args);
    EXPECT_NE(r.status, 0) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST(DemoSceneE2E, ACorruptStoreIsMovedAsideAndTheGamePlays) {
  const std::string dir = e2e::FreshDir("first_corrupt");
  e2e::WriteFile(dir + "/progress.db", "this is not a database, just words");
  auto r = PlayDemo(dir, json::parse(R"([{"tap": [540, 600]}, {"wait": 1}])"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.state["store"]["demo_taps"], 1);
  std::ifstream aside(dir + "/progress.db.corrupt-1");
  std::string kept((std::istreambuf_iterator<char>(aside)), {});
  EXPECT_EQ(kept, "this is not a database, just words");
}

TEST(DemoSceneE2E, ScreenshotShowsTheScene) {
  const std::string dir = e2e::FreshDir("first_shot");
  auto r = PlayDemo(dir, json::parse(R"([{"frames": 10}])"),
                    {"--screenshot", dir + "/shot.png", "--size", "1080x2340"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_GT(std::filesystem::file_size(dir + "/shot.png"), 1000u);
}

}  // namespace
