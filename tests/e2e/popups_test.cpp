// The popups over the start screen in the game's own scene: the settings that outlive a restart,
// the rate-us prompt and the offline earnings.

#include <gtest/gtest.h>

#include <string>

#include "e2e_support.h"

namespace {

using nlohmann::json;

// Drives the settings and the offline popup with scripted steps, then starts the game again in the
// same folder to see what was kept. Going away is played by dropping the focus, moving the clock
// on and giving the focus back. Later starts have no map steps and no preset, so what they show
// comes from the store. Gold is checked as a difference from an earlier state, so the tests do not
// depend on the starting sum.
TEST(SettingsE2E, MusicSwitchedOffStaysOffAfterARestart) {
  const std::string dir = e2e::FreshDir("settings_music");
  auto first = e2e::Play(dir, e2e::Then(e2e::FirstLaunch(), json::parse(R"([
      {"tap": "settingOpen"}, {"until": {"active": "settingPanel"}, "timeout": 5},
      {"frames": 2}, {"tap": "settingMusic"}, {"frames": 2}, 
      {"key": "escape"}, {"frames": 2}])")));
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.state["screen"], "start") << "Escape closes the settings";
  // The whole object is compared, so that switching the music off is also shown to leave the other
  // two alone.
  EXPECT_EQ(first.state["settings"],
            json::parse(R"({"music": false, "effect": true, "vib": true})"));
  EXPECT_EQ(first.state["store"]["dr_musicTL"], 0);

  auto second = e2e::Play(dir, json::parse(R"([{"frames": 5}])"));
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.state["settings"]["music"], false);
  EXPECT_EQ(second.state["settings"]["effect"], true);
  EXPECT_EQ(second.state["store"]["dr_musicTL"], 0);
}

TEST(OfflinePopupE2E, TenMinutesAwayShowThePopupAndItsClaimRaisesTheGoldByItsTotal) {
  const std::string dir = e2e::FreshDir("offline_popup");
  json script = e2e::Then(e2e::FirstLaunch(), json::parse(R"([
      {"frames": 5}, {"focus": false}, {"frames": 2}, {"clock": 600}, {"focus": true},
      {"until": {"active": "offlinePopup"}, "timeout": 5}, {"wait": 0.5}])"));
  // Taken before the claim, so this snapshot holds both the offered total and the gold it will be
  // added to.
  script.push_back({{"state", dir + "/shown.json"}});
  script.push_back({{"tap", "offlineNormal"}});
  script.push_back({{"wait", 0.5}});
  auto r = e2e::Play(dir, script);
  ASSERT_EQ(r.status, 0) << r.err;

  const json shown = e2e::ReadJson(dir + "/shown.json");
  EXPECT_EQ(shown["screen"], "offline");
  EXPECT_EQ(shown["offlinePopup"]["shown"], true);
  const int total = shown["offlinePopup"]["total"].get<int>();
  EXPECT_EQ(total, 13) << "ten minutes at the first offline rate";
  EXPECT_EQ(r.state["offlinePopup"]["shown"], false);
  // The gold before the claim plus 13, with nothing lost or added on the way.
  EXPECT_EQ(r.state["game"]["gold"], shown["game"]["gold"].get<int>() + total);
  EXPECT_EQ(r.state["store"]["dr_gold"], shown["game"]["gold"].get<int>() + total);
  EXPECT_EQ(r.state["screen"], "start");
}

TEST(OfflinePopupE2E, AnUnclaimedTotalIsOfferedAgainAfterARestartAndPaidOnlyOnce) {
  const std::string dir = e2e::FreshDir("offline_restart");
  // The popup shows and the game is closed without a claim.
  auto first = e2e::Play(dir, e2e::Then(e2e::FirstLaunch(), json::parse(R"([
      {"frames": 5}, {"focus": false}, {"frames": 2}, {"clock": 600}, {"focus": true},
      {"until": {"active": "offlinePopup"}, "timeout": 5}, {"frames": 2}])")));
  ASSERT_EQ(first.status, 0) << first.err;
  // The first run ends with the popup still open, so this is the gold before any payment.
  const int gold = first.state["game"]["gold"].get<int>();
  ASSERT_EQ(first.state["offlinePopup"]["total"], 13);

  // The next start offers the same total and pays it.
  auto second = e2e::Play(dir, json::parse(R"([
      {"until": {"active": "offlinePopup"}, "timeout": 5}, {"wait": 0.5},
      {"tap": "offlineNormal"}, {"wait": 0.5}])"));
  ASSERT_EQ(second.status, 0) << second.err;
  // The second run never moves the clock, so the 13 on offer must have been saved by the first.
  // The short gap between the two starts must add nothing to it.
  EXPECT_EQ(second.state["game"]["gold"], gold + 13);
  EXPECT_EQ(second.state["offlinePopup"]["shown"], false);

  // Paid, it never comes back.
  auto third = e2e::Play(dir, json::parse(R"([{"frames": 10}])"));
  ASSERT_EQ(third.status, 0) << third.err;
  EXPECT_EQ(third.state["game"]["gold"], gold + 13);
  // The claim has to clear the saved total as well as close the popup, or each restart would pay
  // another 13.
  EXPECT_EQ(third.state["game"]["offline"]["total"], 0);
  EXPECT_EQ(third.state["offlinePopup"]["shown"], false);
  EXPECT_EQ(third.state["screen"], "start");
}

}  // namespace
