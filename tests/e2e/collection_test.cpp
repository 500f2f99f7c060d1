// The collection book in the game's own scene: a first run's discoveries presented one by one
// and then shown in the book; a completed page claimed once; a won skin worn in play and after a
// restart.

#include <gtest/gtest.h>

#include <string>

#include "e2e_support.h"

namespace {

using nlohmann::json;

// Plays two scripted games through the real program and checks the collection book from the JSON
// states they leave. Each test builds a list of steps (taps, waits, key presses and "state" steps
// that write a snapshot), runs it with Play in a fresh folder, and then compares the snapshots
// with each other and with r.state, the state at exit. The exit status is asserted first, because
// a run that stopped early leaves snapshots unwritten. Has is for lists that may hold more than
// the wanted entry; elsewhere whole arrays are compared.
bool Has(const json& list, const json& value) {
  for (const json& v : list)
    if (v == value) return true;
  return false;
}

// Popups and the book slide or drop in for under a second.
constexpr double kLanding = 1.0;

// The path is start screen, run, discovery popup, finish screen, start screen, book. A snapshot at
// each of the three later screens shows when the gold and the pending list change.
TEST(CollectionE2E, ARunsDiscoveriesArePresentedPaidAndThenShownInTheBook) {
  const std::string dir = e2e::FreshDir("collection_discover");
  json script = e2e::FirstLaunch();
  e2e::Append(script, json::array({{{"frames", 5}},
                                   {{"tap", "startBtn"}},
                                   {{"until", {{"active", "digHint"}}}, {"timeout", 30}},
                                   {{"frames", 2}}}));
  for (int i = 0; i < 15; ++i) {
    // Even digs go left and odd ones right, starting with 270 at i = 0. Where the taps land is
    // part of the path that leads to silver, so a changed coordinate can change the find.
    script.push_back({{"tap", {i % 2 ? 810 : 270, 960}}});
    // Each dig gets a full second before the next tap, which also fixes the timing of the path.
    script.push_back({{"wait", 1.0}});
  }
  // With this seed and path the run finds one kind it had never found: silver.
  e2e::Append(script, json::array({{{"until", {{"active", "discoverPanel"}}}, {"timeout", 60}},
                                   {{"wait", kLanding}},
                                   {{"state", dir + "/popup.json"}},
                                   {{"tap", "discoverContinue"}},
                                   {{"until", {{"active", "finishPanel"}}}, {"timeout", 5}},
                                   {{"state", dir + "/finish.json"}},
                                   {{"wait", kLanding}},
                                   {{"tap", "overNormal"}},
                                   {{"until", {{"active", "startBtn"}}}, {"timeout", 30}},
                                   {{"tap", "collectBtn"}},
                                   {{"wait", kLanding}},
                                   {{"state", dir + "/book.json"}},
                                   {{"key", "escape"}},
                                   {{"frames", 3}}}));
  // The seed and the time step belong with the taps above: change one of the three and the run may
  // find other kinds, which would upset both the pending list and the gold sums below.
  auto r = e2e::Play(dir, script, {"--seed", "1", "--dt", "0.02"});
  ASSERT_EQ(r.status, 0) << r.err;

  const json popup = e2e::ReadJson(dir + "/popup.json");
  EXPECT_EQ(popup["screen"], "discover");
  EXPECT_EQ(popup["discoveries"]["pending"], json::array({"silver1"}));
  // Still the 200 gold of a fresh game: the popup is up but nothing is paid until discoverContinue
  // is tapped.
  EXPECT_EQ(popup["game"]["gold"], 200);
  const json finish = e2e::ReadJson(dir + "/finish.json");
  EXPECT_EQ(finish["screen"], "finish");
  // Five times silver's 50 gold, booked and saved at once: a game closed on the finish screen
  // keeps it.
  EXPECT_EQ(finish["game"]["gold"], 450);
  EXPECT_EQ(finish["store"]["dr_gold"], 450);
  // Continue took the one entry off the list, so no second popup stands between it and the finish
  // screen.
  EXPECT_EQ(finish["discoveries"]["pending"], json::array());

  const json book = e2e::ReadJson(dir + "/book.json");
  EXPECT_EQ(book["screen"], "collection");
  EXPECT_EQ(book["collection"]["open"], true);
  EXPECT_EQ(book["collection"]["page"], 0);
  // Membership only, since the book may list other kinds besides this one.
  EXPECT_TRUE(Has(book["collection"]["discovered"], "silver1"));
  // One new find completes no page, so there is nothing to claim and the dot stays off.
  EXPECT_EQ(book["collection"]["claimable"], json::array());
  EXPECT_EQ(book["collection"]["dot"], false);
  // Escape puts the book away.
  EXPECT_EQ(r.state["screen"], "start");
  // r.state is written at exit, three frames after the escape key, while book.json was taken with
  // the book still open.
  EXPECT_EQ(r.state["collection"]["open"], false);
}

TEST(CollectionE2E, ACompletedPageIsClaimedOnceAndItsSkinIsWornInPlayAndAfterARestart) {
  const std::string dir = e2e::FreshDir("collection_claim");
  // Page 0 (gold) and page 1 (the miner's first skin) have their four finds.
  e2e::WriteFile(dir + "/preset.json", R"({"dr_disoverdiamond1": 0, "dr_disovercrystal": 0,
      "dr_disoversilver1": 0, "dr_disoverhumanskull": 0, "dr_disoverdiamond2": 0,
      "dr_disovergold2": 0, "dr_disoveremerald": 0, "dr_disoverbottle": 0})");
  // One run covers the whole chain: claim page 0, turn the page, claim page 1, put its skin on,
  // close the book and start digging. The order matters, as collectWear1 is tapped only after page
  // 1 has been claimed.
  json script = e2e::FirstLaunch();
  e2e::Append(script, json::array({{{"frames", 5}},
                                   {{"state", dir + "/start.json"}},
                                   {{"tap", "collectBtn"}},
                                   {{"wait", kLanding}},
                                   {{"state", dir + "/open.json"}},
                                   {{"tap", "collectGet0"}},
                                   {{"frames", 5}},
                                   {{"state", dir + "/claimed.json"}},
                                   {{"tap", "collectNext"}},
                                   {{"wait", kLanding}},
                                   {{"tap", "collectGet1"}},
                                   {{"frames", 3}},
                                   {{"tap", "collectWear1"}},
                                   {{"frames", 3}},
                                   {{"state", dir + "/worn.json"}},
                                   {{"tap", "collectClose"}},
                                   {{"frames", 3}},
                                   {{"tap", "startBtn"}},
                                   {{"until", {{"active", "digHint"}}}, {"timeout", 30}}}));
  auto r = e2e::Play(dir, script, {"--seed", "1", "--preset", dir + "/preset.json"});
  ASSERT_EQ(r.status, 0) << r.err;

  const json start = e2e::ReadJson(dir + "/start.json");
  // The dot is lit on the start screen before the book has been opened, from the preset finds
  // alone.
  EXPECT_EQ(start["collection"]["dot"], true);
  EXPECT_EQ(start["objects"]["collectDot"], true);
  const json open = e2e::ReadJson(dir + "/open.json");
  EXPECT_EQ(open["screen"], "collection");
  EXPECT_EQ(open["collection"]["claimable"], json::array({0, 1}));
  EXPECT_EQ(open["objects"]["collectGet0"], true);
  // Page 2 is not among the claimable pages, and its button does not show.
  EXPECT_EQ(open["objects"]["collectGet2"], false);

  const json claimed = e2e::ReadJson(dir + "/claimed.json");
  // Page 0's thousand, once.
  EXPECT_EQ(claimed["game"]["gold"], 1200);
  // 200 at the start plus 1000 for the page gives 1200, in the running game and in the store
  // alike.
  EXPECT_EQ(claimed["store"]["dr_gold"], 1200);
  EXPECT_EQ(claimed["collection"]["claimed"], json::array({0}));
  EXPECT_EQ(claimed["objects"]["collectGet0"], false);

  const json worn = e2e::ReadJson(dir + "/worn.json");
  EXPECT_EQ(worn["collection"]["claimed"], json::array({0, 1}));
  // With pages 0 and 1 both claimed nothing is left to collect, so the dot goes out.
  EXPECT_EQ(worn["collection"]["dot"], false);
  EXPECT_EQ(worn["skins"]["player"], 1);
  EXPECT_EQ(worn["store"]["dr_currPlayerSkin"], 1);
  EXPECT_EQ(r.state["screen"], "digging");

  // The preset is left out on purpose of this start: the skin and the gold have to come from what
  // the first run saved in the same folder.
  auto again = e2e::Play(dir, json::parse(R"([{"frames": 5}])"));
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.state["skins"]["player"], 1);
  EXPECT_EQ(again.state["skins"]["drill"], 0);
  // Still 1200, so page 1 gave a skin and no gold, and page 0 was not paid a second time.
  EXPECT_EQ(again.state["game"]["gold"], 1200);
}

}  // namespace
