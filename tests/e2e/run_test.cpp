// Whole runs of the game's own scene: a run from the start button to the finish panel books its
// earnings, reaching the bottom of the first map opens the second for good, and the desktop keys
// play like the taps they stand for.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "e2e_support.h"

namespace {

using nlohmann::json;

// Screen points on the left and right half (the logical screen is 1080 wide).
constexpr int kLeftX = 270;
constexpr int kRightX = 810;
constexpr int kTapY = 960;
// Digs of a run before any upgrade.
constexpr int kFreshDigs = 15;
// Long enough for the miner to come to rest after a dig, falls and slides included; a tap while
// it moves is ignored.
constexpr double kBetweenDigs = 1.0;
// The finish panel and the map-unlocked screen drop in from below for 0.8 s; a tap on their
// buttons before they land would press and release on different spots.
constexpr double kLanding = 1.0;

// From the first screen of a fresh game to the miner waiting at the bottom of the opening hole:
// `press` starts the run; the dig hint shows when the taps are taken (on the first runs of a game).
json StartRun(const json& press = json{{"tap", "startBtn"}}) {
  json steps = e2e::FirstLaunch();
  e2e::Append(steps, json::array({{{"frames", 5}},
                                  press,
                                  {{"until", {{"active", "autoDig"}}}, {"timeout", 30}},
                                  {{"until", {{"active", "digHint"}}}, {"timeout", 5}}}));
  return steps;
}

// `n` digs, each given by `dig(i)` (a tap or a key step), with the miner at rest in between.
template <typename Dig>
json Digs(int n, Dig dig) {
  json steps = json::array();
  for (int i = 0; i < n; ++i) {
    steps.push_back(dig(i));
    steps.push_back({{"wait", kBetweenDigs}});
  }
  return steps;
}

json TapAt(int x) {
  return {{"tap", {x, kTapY}}};
}

TEST(RunE2E, ContinuingAfterARunBooksItsEarningsOnTopOfTheStartingGold) {
  const std::string dir = e2e::FreshDir("run_earnings");
  json script = StartRun();
  // The tap handler is installed in the frame after the hint shows.
  script.push_back({{"frames", 2}});
  script.push_back({{"state", dir + "/started.json"}});
  // Alternating sides; with this seed the path eats finds.
  e2e::Append(script, Digs(kFreshDigs, [](int i) { return TapAt(i % 2 ? kRightX : kLeftX); }));
  e2e::Append(script, json::array({{{"state", dir + "/dug.json"}},
                                   {{"until", {{"active", "finishPanel"}}}, {"timeout", 60}},
                                   {{"state", dir + "/finish.json"}},
                                   {{"wait", kLanding}},
                                   {{"tap", "overNormal"}},
                                   {{"until", {{"active", "StartUI"}}}, {"timeout", 10}}}));
  std::vector<std::string> args = {"--seed", "1", "--dt", "0.02"};
  for (auto& a : e2e::AllDiscovered(dir)) args.push_back(a);
  auto r = e2e::Play(dir, script, args);
  ASSERT_EQ(r.status, 0) << r.err;

  EXPECT_EQ(e2e::ReadJson(dir + "/started.json")["screen"], "digging");
  const json dug = e2e::ReadJson(dir + "/dug.json");
  EXPECT_EQ(dug["run"]["digs"], json::array({kFreshDigs, kFreshDigs}));
  EXPECT_EQ(dug["screen"], "ending");
  const json finish = e2e::ReadJson(dir + "/finish.json");
  EXPECT_EQ(finish["screen"], "finish");
  const int booked = finish["game"]["goldAdd"].get<int>();
  EXPECT_GT(booked, 0) << "no find was eaten on this path";
  EXPECT_EQ(finish["game"]["gold"], 200);
  EXPECT_EQ(r.state["screen"], "start");
  EXPECT_EQ(r.state["run"]["lastGold"], booked);

  EXPECT_EQ(r.state["store"]["dr_gold"], 200 + booked);
  EXPECT_FALSE(r.state["store"].contains("dr_runGold")) << "booked, yet kept for the next start";
  EXPECT_EQ(r.state["game"]["gold"], 200 + booked);
  EXPECT_EQ(r.state["game"]["goldAdd"], 0);
  // The next run waits on the start screen with fresh digs and ordinary finds in its ground.
  EXPECT_EQ(r.state["run"]["digs"], json::array({0, kFreshDigs}));
  EXPECT_EQ(r.state["run"]["mode"], 1);
}

TEST(RunE2E, ReachingTheBottomOfTheFirstMapUnlocksTheSecondForGood) {
  const std::string dir = e2e::FreshDir("run_unlock");
  // The deepest opening hole and the most digs the first map sells: auto-dig reaches the
  // bottom long before the digs run out.
  std::vector<std::string> args = {"--seed", "1"};
  for (auto& a : e2e::AllDiscovered(dir, json::parse(R"({"dr_curr00": 16, "dr_curr01": 17})")))
    args.push_back(a);
  json script = StartRun();
  e2e::Append(script, json::array({{{"tap", "autoDig"}},
                                   {{"until", {{"active", "finishPanel"}}}, {"timeout", 120}},
                                   {{"state", dir + "/finish.json"}},
                                   {{"wait", kLanding}},
                                   {{"tap", "overNormal"}},
                                   {{"until", {{"active", "lvUpScreen"}}}, {"timeout", 10}},
                                   {{"wait", kLanding}},
                                   {{"tap", "lvUpContinue"}},
                                   {{"until", {{"active", "StartUI"}}}, {"timeout", 10}}}));
  auto first = e2e::Play(dir, script, args);
  ASSERT_EQ(first.status, 0) << first.err;
  const json finish = e2e::ReadJson(dir + "/finish.json");
  // The run ended on the first map's bottom, 53 m down, not on its last dig.
  EXPECT_EQ(finish["run"]["depth"], 53);
  // The next run waits on the second map, with the digs of its own (not yet upgraded) level.
  EXPECT_EQ(first.state["game"]["level"], 1);
  EXPECT_EQ(first.state["run"]["digs"], json::array({0, kFreshDigs}));

  auto second = e2e::Play(dir, json::parse(R"([{"frames": 5}])"));
  ASSERT_EQ(second.status, 0) << second.err;
  const json& game = second.state["game"];
  EXPECT_EQ(game["level"], 1);
  EXPECT_EQ(game["unlocked"], json::parse("[true, true, false, false, false, false, false]"));
  // The first map's upgrades start again from nothing.
  EXPECT_EQ(game["currents"][0], json::parse("[0, 0, 0]"));
  EXPECT_EQ(second.state["store"]["dr_lv"], 1);
  EXPECT_EQ(second.state["store"]["dr_lv_unlocked1"], 1);
}

TEST(DesktopKeysE2E, SpaceStartsTheRunAsTheStartButtonDoes) {
  auto byButton = e2e::Play(e2e::FreshDir("keys_start_button"), StartRun(), {"--seed", "2"});
  auto bySpace =
      e2e::Play(e2e::FreshDir("keys_start_space"), StartRun({{"key", "space"}}), {"--seed", "2"});
  ASSERT_EQ(byButton.status, 0) << byButton.err;
  ASSERT_EQ(bySpace.status, 0) << bySpace.err;
  EXPECT_EQ(bySpace.state["objects"]["StartUI"], false);
  // Pressed in the same frame, the power meter gives the same bonus depth.
  EXPECT_EQ(bySpace.state["run"]["holeDepth"], byButton.state["run"]["holeDepth"]);
  EXPECT_EQ(bySpace.state["run"]["cell"], byButton.state["run"]["cell"]);
}

// The continue that opens the next map puts no free-upgrade offer on the map just left (with
// this seed and nothing affordable, the offer check would have drawn one).
TEST(RunE2E, OpeningTheNextMapLeavesNoUpgradeOfferOnTheOldOne) {
  const std::string dir = e2e::FreshDir("run_unlock_offer");
  const auto preset = e2e::AllDiscovered(
      dir, json::parse(R"({"dr_curr00": 16, "dr_curr01": 17, "dr_curr02": 30})"));
  json script = StartRun();
  e2e::Append(script, json::array({{{"tap", "autoDig"}},
                                   {{"until", {{"active", "finishPanel"}}}, {"timeout", 120}},
                                   {{"wait", kLanding}},
                                   {{"tap", "overNormal"}},
                                   {{"until", {{"active", "lvUpScreen"}}}, {"timeout", 10}},
                                   {{"wait", kLanding}},
                                   {{"tap", "lvUpContinue"}},
                                   {{"until", {{"active", "StartUI"}}}, {"timeout", 10}}}));
  std::vector<std::string> args = {"--seed", "7"};
  args.insert(args.end(), preset.begin(), preset.end());
  auto r = e2e::Play(dir, script, args);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.state["store"]["dr_lv"], 1);
  for (int map = 0; map < 2; ++map)
    for (int upgrade = 0; upgrade < 3; ++upgrade) {
      const std::string key = "dr_used" + std::to_string(map) + std::to_string(upgrade);
      EXPECT_EQ(r.state["store"].value(key, 0), 0) << key;
    }
}

// A player who closes the game (or whose phone kills it) on the result or the finish screen keeps
// the run's gold: the next start books the amount the finish panel offered, once, and says so in
// the log.
TEST(RunE2E, ClosingOnTheResultOrFinishScreenKeepsTheRunsGold) {
  auto autoDug = [](const std::string& closeOn) {
    json script = StartRun();
    e2e::Append(script, json::array({{{"tap", "autoDig"}},
                                     {{"until", {{"active", closeOn}}}, {"timeout", 120}},
                                     {{"frames", 2}}}));
    return script;
  };
  const std::string seen = e2e::FreshDir("run_close_seen");
  json shown = autoDug("finishPanel");
  shown.push_back({{"state", seen + "/finish.json"}});
  std::vector<std::string> seenArgs = {"--seed", "1"};
  for (auto& a : e2e::AllDiscovered(seen)) seenArgs.push_back(a);
  ASSERT_EQ(e2e::Play(seen, shown, seenArgs).status, 0);
  const int offered = e2e::ReadJson(seen + "/finish.json")["game"]["goldAdd"].get<int>();
  ASSERT_GT(offered, 0);

  for (const std::string closeOn : {"OverUI", "finishPanel"}) {
    SCOPED_TRACE(closeOn);
    const std::string dir = e2e::FreshDir("run_close_" + closeOn);
    std::vector<std::string> args = {"--seed", "1"};
    for (auto& a : e2e::AllDiscovered(dir)) args.push_back(a);
    auto closed = e2e::Play(dir, autoDug(closeOn), args);
    ASSERT_EQ(closed.status, 0) << closed.err;
    EXPECT_EQ(closed.state["store"]["dr_gold"], 200);

    auto next = e2e::Play(dir, json::array({{{"frames", 5}}}), {"--seed", "1"});
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(next.state["game"]["gold"], 200 + offered);
    EXPECT_EQ(next.state["store"]["dr_gold"], 200 + offered);
    EXPECT_FALSE(next.state["store"].contains("dr_runGold"));
    std::ifstream log(dir + "/drelmoor.log");
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("booked " + std::to_string(offered) + " gold of the last run"),
              std::string::npos);

    // Booked once: a third start finds nothing more.
    auto third = e2e::Play(dir, json::array({{{"frames", 5}}}), {"--seed", "1"});
    EXPECT_EQ(third.state["game"]["gold"], 200 + offered);
  }
}

// The player's log marks each start and keeps the game's own diagnostics out unless asked for.
TEST(RunE2E, TheLogMarksEachStartAndShowsDiagnosticsOnlyWhenVerbose) {
  json script = StartRun();
  e2e::Append(script, json::array({{{"tap", "autoDig"}},
                                   {{"until", {{"active", "finishPanel"}}}, {"timeout", 120}}}));
  for (const bool verbose : {false, true}) {
    SCOPED_TRACE(verbose);
    const std::string dir = e2e::FreshDir(verbose ? "log_verbose" : "log_plain");
    std::vector<std::string> args = {"--seed", "1"};
    for (auto& a : e2e::AllDiscovered(dir)) args.push_back(a);
    if (verbose) args.push_back("--verbose");
    ASSERT_EQ(e2e::Play(dir, script, args).status, 0);
    ASSERT_EQ(e2e::Play(dir, json::array({{{"frames", 2}}}), {"--seed", "1"}).status, 0);
    std::ifstream log(dir + "/drelmoor.log");
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    size_t starts = 0;
    for (size_t at = text.find("==== drelmoor starts"); at != std::string::npos;
         at = text.find("==== drelmoor starts", at + 1))
      ++starts;
    EXPECT_EQ(starts, 2u);
    for (const char* diagnostic : {"GameOver", "addShowLine", "FirstDigging.depth"})
      EXPECT_EQ(text.find(diagnostic) != std::string::npos, verbose) << diagnostic;
  }
}

TEST(DesktopKeysE2E, ArrowKeysDigLikeATapOnThatHalfOfTheScreen) {
  struct Case {
    std::string key;
    int tapX;
    int axis;  // the cell coordinate a dig to that side moves along
  };
  const std::vector<Case> cases = {{"left", kLeftX, 0}, {"right", kRightX, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The run's state at the bottom of the hole and after two digs.
    auto play = [&](const std::string& name, const json& dig) {
      const std::string dir = e2e::FreshDir(name);
      json script = StartRun();
      script.push_back({{"state", dir + "/bottom.json"}});
      // The first dig of a run with an even hole goes straight down; the second moves.
      e2e::Append(script, Digs(2, [&](int) { return dig; }));
      e2e::Run r = e2e::Play(dir, script, {"--seed", "3"});
      return std::make_pair(r, e2e::ReadJson(dir + "/bottom.json"));
    };
    auto [byTap, tapBottom] = play("keys_tap_" + c.key, TapAt(c.tapX));
    auto [byKey, keyBottom] = play("keys_key_" + c.key, {{"key", c.key}});
    ASSERT_EQ(byTap.status, 0) << byTap.err;
    ASSERT_EQ(byKey.status, 0) << byKey.err;

    const json& start = keyBottom["run"]["cell"];
    const json& run = byKey.state["run"];
    EXPECT_EQ(run["digs"][0], 2);
    EXPECT_GT(run["cell"][c.axis], start[c.axis]);
    EXPECT_EQ(run["cell"][1 - c.axis], start[1 - c.axis]);
    EXPECT_EQ(run["cell"], byTap.state["run"]["cell"]);
    EXPECT_EQ(run["depth"], byTap.state["run"]["depth"]);
    EXPECT_EQ(keyBottom["run"]["cell"], tapBottom["run"]["cell"]);
  }
}

TEST(DesktopKeysE2E, EscapeClosesTheAdvertOnTopAndOtherwiseDoesNothing) {
  const std::string dir = e2e::FreshDir("keys_escape");
  // No auto-dig uses left: the auto-dig button offers a video for a refill.
  e2e::WriteFile(dir + "/preset.json", R"({"dr_autoLimit": 0})");
  json script = StartRun();
  e2e::Append(script, json::array({{{"tap", "autoDig"}},
                                   {{"until", {{"active", "adPanel"}}}, {"timeout", 5}},
                                   {{"key", "escape"}},
                                   {{"until", {{"inactive", "adPanel"}}}, {"timeout", 5}},
                                   {{"frames", 2}},
                                   {{"state", dir + "/closed.json"}},
                                   {{"key", "escape"}},
                                   {{"frames", 2}}}));
  auto r = e2e::Play(
      dir, script,
      {"--seed", "1", "--preset", dir + "/preset.json", "--set", "ads.rewardedReady=always"});
  ASSERT_EQ(r.status, 0) << r.err;
  const json closed = e2e::ReadJson(dir + "/closed.json");
  // Closed before its end, the video refills nothing, and the run goes on.
  EXPECT_EQ(closed["store"]["dr_autoLimit"], 0);
  EXPECT_EQ(closed["screen"], "digging");
  EXPECT_EQ(closed["ads"]["rewardedShown"], 1);
  // With nothing on top, Escape leaves the run as it was.
  EXPECT_EQ(r.state["screen"], "digging");
  EXPECT_EQ(r.state["run"]["digs"], closed["run"]["digs"]);
  EXPECT_EQ(r.state["run"]["autoDig"], false);
}

// The map screen closes like the other popups: Escape, or its close button, brings back the
// start screen of the current map, ready to play.
TEST(DesktopKeysE2E, EscapeOrTheCloseButtonLeavesTheMapScreenForTheStartScreen) {
  const std::string dir = e2e::FreshDir("keys_map_close");
  json script = json::array({{{"until", {{"active", "mapScreen"}}}, {"timeout", 5}},
                             {{"key", "escape"}},
                             {{"until", {{"active", "StartUI"}}}, {"timeout", 5}},
                             {{"frames", 2}},
                             {{"state", dir + "/escaped.json"}},
                             {{"tap", "mapOpen"}},
                             {{"until", {{"active", "mapScreen"}}}, {"timeout", 5}},
                             {{"tap", "mapClose"}},
                             {{"until", {{"active", "StartUI"}}}, {"timeout", 5}},
                             {{"frames", 5}},
                             {{"tap", "startBtn"}},
                             {{"until", {{"active", "autoDig"}}}, {"timeout", 30}}});
  auto r = e2e::Play(dir, script, {"--seed", "1"});
  ASSERT_EQ(r.status, 0) << r.err;
  const json escaped = e2e::ReadJson(dir + "/escaped.json");
  EXPECT_EQ(escaped["objects"]["mapScreen"], false);
  EXPECT_EQ(escaped["screen"], "start");
  EXPECT_EQ(escaped["game"]["level"], 0);
  // Closed with its button, and the run starts from the start screen as usual.
  EXPECT_EQ(r.state["objects"]["mapScreen"], false);
  EXPECT_EQ(r.state["screen"], "descent");
}

}  // namespace
