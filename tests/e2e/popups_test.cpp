// The popups over the start screen in the game's own scene: the settings that outlive a restart,
// the rate-us prompt and the offline earnings.

#include <gtest/gtest.h>

#include <string>

#include "e2e_support.h"

namespace {

using nlohmann::json;

json Then(json steps, const json& more) {
  for (const json& s : more) steps.push_back(s);
  return steps;
}

TEST(SettingsE2E, MusicSwitchedOffStaysOffAfterARestart) {
  const std::string dir = e2e::FreshDir("settings_music");
  auto first = e2e::Play(dir, Then(e2e::FirstLaunch(), json::parse(R"([
      {"tap": "settingOpen"}, {"until": {"active": "settingPanel"}, "timeout": 5},
      {"frames": 2}, {"tap": "settingMusic"}, {"frames": 2}, 
      {"key": "escape"}, {"frames": 2}])")));
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.state["screen"], "start") << "Escape closes the settings";
  EXPECT_EQ(first.state["settings"],
            json::parse(R"({"music": false, "effect": true, "vib": true})"));
  EXPECT_EQ(first.state["store"]["dr_musicTL"], 0);

  auto second = e2e::Play(dir, json::parse(R"([{"frames": 5}])"));
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.state["settings"]["music"], false);
  EXPECT_EQ(second.state["settings"]["effect"], true);
  EXPECT_EQ(second.state["store"]["dr_musicTL"], 0);
}

}  // namespace
