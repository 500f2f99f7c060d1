// The boss level in the game's own scene: the fifth run of a player who has met none meets it,
// the taps on the stone count, the counted gold joins the run as one label of kind Boss, and the
// next start screen asks for a rating.

#include <gtest/gtest.h>

#include <string>

#include "e2e_support.h"

namespace {

using nlohmann::json;

TEST(BossE2E, TheFifthRunMeetsTheBossAndItsGoldJoinsTheRun) {
  const std::string dir = e2e::FreshDir("boss_fifth_run");
  // Four runs finished, no boss level met yet.
  e2e::WriteFile(dir + "/preset.json", R"({"dr_first_ingame": 4})");
  json script = e2e::FirstLaunch();
  for (const json& step : json::parse(R"([
      {"frames": 5}, {"tap": "startBtn"},
      {"until": {"active": "autoDig"}, "timeout": 30},
      {"until": {"active": "digHint"}, "timeout": 5}, {"frames": 2},
      {"tap": [270, 960]},
      {"until": {"active": "bossTip"}, "timeout": 5},
      {"until": {"active": "bossScreen"}, "timeout": 10},
      {"wait": 0.4}, {"state": "DIR/start.json"},
      {"tap": [540, 900]}, {"tap": [300, 700]}, {"tap": [800, 1200]}, {"tap": [540, 900]},
      {"tap": [540, 900]}, {"wait": 0.5}, {"state": "DIR/tapped.json"},
      {"until": {"inactive": "bossScreen"}, "timeout": 15},
      {"frames": 2}, {"state": "DIR/back.json"}])")) {
    std::string text = step.dump();
    for (size_t at; (at = text.find("DIR")) != std::string::npos;) text.replace(at, 3, dir);
    script.push_back(json::parse(text));
  }
  // The rest of the run's digs, then the next start screen.
  for (int i = 0; i < 14; ++i) {
    script.push_back({{"tap", {i % 2 ? 810 : 270, 960}}});
    script.push_back({{"wait", 1.0}});
  }
  for (const json& step : json::parse(R"([
      {"until": {"active": "finishPanel"}, "timeout": 60}, {"wait": 1.0},
      {"tap": "overNormal"},
      {"until": {"active": "rateUsPopup"}, "timeout": 10}, {"wait": 1.0}])"))
    script.push_back(step);
  script.push_back({{"state", dir + "/prompt.json"}});
  script.push_back({{"tap", "rateUsRate"}});
  script.push_back({{"frames", 2}});
  auto r = e2e::Play(dir, script, {"--seed", "1", "--preset", dir + "/preset.json"});
  ASSERT_EQ(r.status, 0) << r.err;

  const json start = e2e::ReadJson(dir + "/start.json");
  EXPECT_EQ(start["screen"], "boss");
  EXPECT_EQ(start["boss"]["active"], true);
  EXPECT_EQ(start["boss"]["runned"], true);
  // The first boss level leaves the count at 5, saved at once.
  EXPECT_EQ(start["boss"]["noCount"], 5);
  EXPECT_EQ(start["store"]["dr_first_ingame"], 5);
  EXPECT_LE(start["boss"]["secondsLeft"].get<double>(), 7.0);

  const json tapped = e2e::ReadJson(dir + "/tapped.json");
  EXPECT_EQ(tapped["boss"]["clickCount"], 5);
  const int counted = tapped["boss"]["counter"].get<int>();
  // 19 gold a tap on the first map, 38 for a double.
  EXPECT_GE(counted, 5 * 19);
  EXPECT_LE(counted, 5 * 38);
  EXPECT_EQ((counted - 5 * 19) % 19, 0);

  const json back = e2e::ReadJson(dir + "/back.json");
  EXPECT_EQ(back["run"]["collected"]["boss"], counted);
  EXPECT_EQ(back["boss"]["active"], false);
  // The boss level used no digs; digging by touch has resumed.
  EXPECT_EQ(back["run"]["digs"][0], 1);
  EXPECT_EQ(back["screen"], "digging");

  // The first boss level earned the rate-us prompt, which the next start screen shows.
  const json prompt = e2e::ReadJson(dir + "/prompt.json");
  EXPECT_EQ(prompt["screen"], "rateUs");
  EXPECT_EQ(prompt["rateUs"]["shown"], true);
  EXPECT_TRUE(prompt["store"].contains("dr_rateus_boss0"));
  EXPECT_EQ(prompt["store"]["dr_first_ingame"], 6) << "the run's end counts it";
  // Rating (no page to open headless) ends the prompts.
  EXPECT_EQ(r.state["rateUs"]["shown"], false);
  EXPECT_TRUE(r.state["store"].contains("dr_rateus_success"));
}

}  // namespace
