// The feel of whole games: the first-run callouts show once in the game's life, stay dismissed
// after a restart and never hold up the press that dismisses them; the HUD's running total ends
// on the sum of the run's labels; booked gold, a run's or an offline claim's, counts up on the
// balance label while the saved balance holds it at once; and the setting switches it all off.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_support.h"

namespace {

using nlohmann::json;

// Checks callouts, running totals and counting labels by photographing a game in mid-movement and
// again at rest. Nearly every script starts with FirstLaunch, since each test has a fresh folder,
// and writes "state" snapshots a few frames after a press, when labels and coins are still moving.
// Those are compared with r.state, taken at exit after things have settled. The number of frames
// or seconds before a snapshot is therefore part of what is tested.
constexpr int kLeftX = 270;
constexpr int kRightX = 810;
constexpr int kTapY = 960;
// One tap per dig, alternating between the two columns above at the same height.
constexpr int kFreshDigs = 15;

// Asks whether the key is there and not what it holds, because a callout that has been shown is
// stored with the value 0. "Meter" looks up dr_hintMeter.
bool HasHint(const json& state, const std::string& name) {
  return state["store"].contains("dr_hint" + name);
}

TEST(FeelE2E, TheMeterCalloutShowsOnceAndItsDismissingPressStillStartsTheRun) {
  const std::string dir = e2e::FreshDir("feel_meter_hint");
  // Two snapshots frame the press: one while the callout is up, one two frames after startBtn was
  // tapped.
  json script = e2e::Then(e2e::FirstLaunch(), json::array({{{"frames", 5}},
                                                           {{"state", dir + "/shown.json"}},
                                                           {{"wait", 0.5}},
                                                           {{"tap", "startBtn"}},
                                                           {{"frames", 2}},
                                                           {{"state", dir + "/pressed.json"}}}));
  auto first = e2e::Play(dir, script, {"--seed", "1"});
  ASSERT_EQ(first.status, 0) << first.err;
  const json shown = e2e::ReadJson(dir + "/shown.json");
  EXPECT_EQ(shown["feel"]["callout"], "Meter");
  EXPECT_EQ(shown["store"]["dr_hintMeter"], 0) << "remembered as soon as it shows";
  EXPECT_TRUE(shown["objects"]["hintCallout"]);
  const json pressed = e2e::ReadJson(dir + "/pressed.json");
  // Only "not Meter" is asked for here, since the run has started and another callout may have
  // taken its place.
  EXPECT_NE(pressed["feel"]["callout"], "Meter");
  EXPECT_NE(pressed["screen"], "start") << "the press that dismissed it started the run";

  // A later game never shows it again.
  auto second = e2e::Play(dir, json::parse(R"([{"frames": 30}])"), {"--seed", "1"});
  ASSERT_EQ(second.status, 0) << second.err;
  // This start has no map steps, as the first run already dealt with the map screen in the same
  // folder. Thirty frames in, the game must be on the start screen with no Meter callout.
  EXPECT_EQ(second.state["screen"], "start");
  EXPECT_NE(second.state["feel"]["callout"], "Meter");
}

TEST(FeelE2E, ATapAnywhereDismissesACalloutAndTheMeterGoesOnSwinging) {
  const std::string dir = e2e::FreshDir("feel_tap_dismiss");
  // The tap goes to a bare point of the screen and names no button, so the test can tell
  // dismissing a callout from pressing something.
  json script = e2e::Then(e2e::FirstLaunch(), json::array({{{"frames", 5}},
                                                           {{"state", dir + "/shown.json"}},
                                                           {{"wait", 0.5}},
                                                           {{"tap", {540, 1200}}},
                                                           {{"frames", 2}}}));
  auto r = e2e::Play(dir, script, {"--seed", "1"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(e2e::ReadJson(dir + "/shown.json")["feel"]["callout"], "Meter");
  EXPECT_NE(r.state["feel"]["callout"], "Meter");
  // If another callout follows at once, hintCallout may rightly be on; it has to be off only when
  // no callout is named.
  if (r.state["feel"]["callout"] == "") {
    EXPECT_FALSE(r.state["objects"]["hintCallout"]);
  }
  EXPECT_EQ(r.state["screen"], "start") << "nothing else happened";
}

TEST(FeelE2E, TheRunsTotalEndsOnItsLabelsAndItsGoldCountsUpWhenBooked) {
  const std::string dir = e2e::FreshDir("feel_run");
  std::vector<std::string> args = {"--seed", "1", "--dt", "0.02"};
  // With all finds marked as discovered no discovery popup comes up after the run, and the script
  // can wait straight for finishPanel.
  for (auto& a : e2e::AllDiscovered(dir)) args.push_back(a);
  json script = e2e::Then(e2e::FirstLaunch(),
                          json::array({{{"frames", 5}},
                                       {{"tap", "startBtn"}},
                                       {{"until", {{"active", "autoDig"}}}, {"timeout", 30}},
                                       {{"until", {{"active", "digHint"}}}, {"timeout", 5}},
                                       {{"frames", 2}}}));
  // The second of waiting after each dig lets its labels finish before the next tap. Only the
  // sixth dig, i = 5 in the right column, also gets a snapshot after three frames, while a label
  // may still be on its way.
  for (int i = 0; i < kFreshDigs; ++i) {
    script.push_back({{"tap", {i % 2 ? kRightX : kLeftX, kTapY}}});
    script.push_back({{"frames", 3}});
    if (i == 5) script.push_back({{"state", dir + "/flying.json"}});
    script.push_back({{"wait", 1.0}});
  }
  // dug.json comes after the last dig's full second, so the total has had time to catch up.
  // booking.json comes three frames after overNormal, so the balance label has not.
  script = e2e::Then(script, json::array({{{"state", dir + "/dug.json"}},
                                          {{"until", {{"active", "finishPanel"}}}, {"timeout", 60}},
                                          {{"wait", 1.0}},
                                          {{"tap", "overNormal"}},
                                          {{"frames", 3}},
                                          {{"state", dir + "/booking.json"}},
                                          {{"wait", 1.0}}}));
  auto r = e2e::Play(dir, script, args);
  ASSERT_EQ(r.status, 0) << r.err;

  const json dug = e2e::ReadJson(dir + "/dug.json");
  const int collected = dug["run"]["collected"]["gold"].get<int>();
  // Without this the equality below would also hold for a run that collected nothing, as 0 equals
  // 0.
  EXPECT_GT(collected, 0) << "no find was eaten on this path";
  EXPECT_EQ(dug["run"]["total"], collected);
  const json flying = e2e::ReadJson(dir + "/flying.json");
  // In flight the shown total may trail the collected gold but must never run ahead of it.
  EXPECT_LE(flying["run"]["total"].get<int>(), flying["run"]["collected"]["gold"].get<int>());

  const json booking = e2e::ReadJson(dir + "/booking.json");
  const int booked = booking["game"]["gold"].get<int>();
  // A fresh game has 200 gold, so more than that proves the run's gold was booked.
  EXPECT_GT(booked, 200);
  EXPECT_EQ(booking["store"]["dr_gold"], booked) << "saved at once, whatever the label shows";
  EXPECT_TRUE(booking["feel"]["counting"]);
  // The label is still behind three frames after the press, while the game and the store already
  // hold the full sum.
  EXPECT_LT(booking["feel"]["balance"].get<int>(), booked);
  EXPECT_GT(booking["feel"]["coins"].get<int>(), 0);
  // One more second has passed by the exit, and the label now shows the same figure.
  EXPECT_EQ(r.state["feel"]["balance"], booked);
  EXPECT_FALSE(r.state["feel"]["counting"]);
}

TEST(FeelE2E, AnOfflineClaimCountsUpFromThePopup) {
  const std::string dir = e2e::FreshDir("feel_offline");
  // The game loses focus before the clock jumps, so the 6000 seconds, or 100 minutes, count as
  // time away. Getting the focus back brings up the popup.
  json script = e2e::Then(e2e::FirstLaunch(), json::parse(R"([
      {"frames": 5}, {"focus": false}, {"frames": 2}, {"clock": 6000}, {"focus": true},
      {"until": {"active": "offlinePopup"}, "timeout": 5}, {"wait": 0.5},
      {"tap": "offlineNormal"}, {"frames": 3}])"));
  // Pushed separately because the path contains `dir`, which the raw string above cannot take in.
  script.push_back({{"state", dir + "/claimed.json"}});
  script.push_back({{"wait", 1.0}});
  auto r = e2e::Play(dir, script);
  ASSERT_EQ(r.status, 0) << r.err;
  const json claimed = e2e::ReadJson(dir + "/claimed.json");
  const int gold = claimed["game"]["gold"].get<int>();
  EXPECT_GT(gold, 200);
  EXPECT_EQ(claimed["store"]["dr_gold"], gold);
  EXPECT_TRUE(claimed["feel"]["counting"]);
  EXPECT_GT(claimed["feel"]["coins"].get<int>(), 0) << "coins fly from the closed popup";
  // The label ends on the sum that was already in the store when the coins set off.
  EXPECT_EQ(r.state["feel"]["balance"], gold);
}

TEST(FeelE2E, AnAffordableUpgradeGetsAHandAndItsPressStillBuys) {
  const std::string dir = e2e::FreshDir("feel_upgrade_hint");
  // The gold makes an upgrade affordable, and the stored dr_hintMeter counts as already shown, so
  // the Meter callout does not come first.
  e2e::WriteFile(dir + "/preset.json", R"({"dr_gold": 5000, "dr_hintMeter": 0})");
  json script = e2e::Then(e2e::FirstLaunch(), json::array({{{"frames", 5}},
                                                           {{"state", dir + "/shown.json"}},
                                                           {{"wait", 0.5}},
                                                           {{"tap", "propBtn0"}},
                                                           {{"frames", 3}}}));
  auto r = e2e::Play(dir, script, {"--seed", "1", "--preset", dir + "/preset.json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const json shown = e2e::ReadJson(dir + "/shown.json");
  EXPECT_EQ(shown["feel"]["callout"], "Upgrade");
  EXPECT_TRUE(shown["objects"]["hintHand"]);
  // From no level to one: the press that put the hand away also went through to the button.
  EXPECT_EQ(r.state["props"]["currentCount"][0], 1) << "the press bought the level";
  EXPECT_EQ(r.state["feel"]["callout"], "");
  EXPECT_FALSE(r.state["objects"]["hintHand"]);
}

TEST(FeelE2E, TheFirstMapUnlockSaysItsUpgradesStartAfresh) {
  const std::string dir = e2e::FreshDir("feel_new_map");
  std::vector<std::string> args = {"--seed", "1"};
  // The two extra keys go through AllDiscovered so that they end up in the same preset.json as the
  // discovery marks. With them, this run is expected to lead to lvUpScreen after the finish
  // screen.
  for (auto& a : e2e::AllDiscovered(dir, json::parse(R"({"dr_curr00": 16, "dr_curr01": 17})")))
    args.push_back(a);
  // Tapping autoDig lets the run play to its end without scripted digs, which is why finishPanel
  // gets 120 seconds here. The snapshot is taken before lvUpContinue, since the hint is gone once
  // that screen closes.
  json script = e2e::Then(e2e::FirstLaunch(),
                          json::array({{{"frames", 5}},
                                       {{"tap", "startBtn"}},
                                       {{"until", {{"active", "autoDig"}}}, {"timeout", 30}},
                                       {{"until", {{"active", "digHint"}}}, {"timeout", 5}},
                                       {{"tap", "autoDig"}},
                                       {{"until", {{"active", "finishPanel"}}}, {"timeout", 120}},
                                       {{"wait", 1.0}},
                                       {{"tap", "overNormal"}},
                                       {{"until", {{"active", "lvUpScreen"}}}, {"timeout", 10}},
                                       {{"wait", 0.5}},
                                       {{"state", dir + "/unlocked.json"}},
                                       {{"tap", "lvUpContinue"}},
                                       {{"until", {{"active", "StartUI"}}}, {"timeout", 10}}}));
  auto r = e2e::Play(dir, script, args);
  ASSERT_EQ(r.status, 0) << r.err;
  const json unlocked = e2e::ReadJson(dir + "/unlocked.json");
  EXPECT_TRUE(unlocked["objects"]["lvUpHint"]);
  EXPECT_TRUE(HasHint(unlocked, "NewMap"));
  EXPECT_FALSE(r.state["objects"]["lvUpHint"]);
}

TEST(FeelE2E, TheSettingSwitchesTheCalloutsOff) {
  const std::string dir = e2e::FreshDir("feel_off");
  auto r = e2e::Play(dir, e2e::Then(e2e::FirstLaunch(), json::parse(R"([{"frames": 30}])")),
                     {"--seed", "1", "--set", "ui.hints=false"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.state["feel"]["callout"], "");
  EXPECT_FALSE(r.state["objects"]["hintCallout"]);
  // With the setting off, none of the five callouts may be marked as shown either. The folder is
  // fresh and no preset is loaded, so a key found here could only come from this run.
  for (const char* name : {"Meter", "Energy", "AutoDig", "Upgrade", "NewMap"})
    EXPECT_FALSE(HasHint(r.state, name)) << name;
}

}  // namespace
