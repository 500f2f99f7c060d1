// The card rewards against the real reward server on a free loopback port: a finish screen's
// bonus attempt, the claim, the balance on the entry button; a card page of the collection book
// claimed; and the same run with the server gone playing on as if there were no card rewards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_support.h"

namespace {

using nlohmann::json;

// Seconds to wait before tapping something that has just moved in: the finish panel, which drops
// for 0.8 s, and here also the collection book after it opens and after each page turn.
constexpr double kLanding = 1.0;

// A fresh game from its map screen to the finish panel of a first run dug by auto-dig.
json ToFinishPanel() {
  json steps = json::array({{{"frames", 5}}});
  e2e::Append(steps, e2e::FirstLaunch());
  e2e::Append(steps, json::array({{{"frames", 5}},
                                  {{"tap", "startBtn"}},
                                  {{"until", {{"active", "autoDig"}}}, {"timeout", 30}},
                                  {{"frames", 2}},
                                  {{"tap", "autoDig"}},
                                  {{"until", {{"active", "finishPanel"}}}, {"timeout", 120}},
                                  {{"wait", kLanding}}}));
  return steps;
}

// Needs the finish panel up with no card bonus popup still waiting to be claimed. The 30 frames
// after StartUI appears let the start screen settle before a caller's next tap or screenshot.
json BackToStart() {
  return json::array({{{"tap", "overNormal"}},
                      {{"until", {{"active", "StartUI"}}}, {"timeout", 10}},
                      {{"frames", 30}}});
}

// Every attempt wins; the first claim pays half a dollar.
const json kTables = {{"is_open", true},
                      {"probability",
                       {{"1", 100},
                        {"2", 100},
                        {"3", 100},
                        {"4", 100},
                        {"5", 100},
                        {"6", 100},
                        {"7", 100},
                        {"8", 100},
                        {"9", 100},
                        {"10", 100},
                        {"11", 100}}},
                      {"limit", 0},
                      {"reward", {{"1", 0.5}, {"2", 1}}}};

// With neither kind of advert ready, no advert panel can come between the script and the card
// popups. The fixed seed makes two runs of one script comparable, which the test with the server
// gone relies on.
std::vector<std::string> Args(const std::string& baseUrl) {
  return {"--seed", "1",
          "--set",  "ads.interstitialReady=never",
          "--set",  "ads.rewardedReady=never",
          "--set",  "cards.baseUrl=" + baseUrl};
}

TEST(CardsE2E, AFinishScreenOffersABonusThatTheEntryButtonShows) {
  const std::string dir = e2e::FreshDir("cards_bonus");
  // The server has to outlive the Play call below, so it stays a local of the whole test. Its
  // address is known only once it runs, hence Args(server.url()) further down.
  e2e::RewardServer server(dir, kTables);
  // Stops here if the server did not start; otherwise the script would wait out its 60 s for a
  // popup that cannot come.
  ASSERT_TRUE(server.running()) << server.error();

  json script = ToFinishPanel();
  // The popup depends on an answer from the server, so the script waits for the object itself and
  // not for a fixed number of frames.
  e2e::Append(script, json::array({{{"until", {{"active", "cardBonusPopup"}}}, {"timeout", 60}},
                                   {{"frames", 30}},
                                   {{"screenshot", dir + "/bonus.png"}},
                                   {{"state", dir + "/offer.json"}},
                                   {{"tap", "cardBonus"}},
                                   {{"frames", 5}},
                                   {{"state", dir + "/claimed.json"}}}));
  e2e::Append(script, BackToStart());
  e2e::Append(script, json::array({{{"screenshot", dir + "/start.png"}},
                                   {{"tap", "cardOpen"}},
                                   {{"frames", 30}},
                                   {{"screenshot", dir + "/dialog.png"}},
                                   {{"tap", "cardCashout"}},
                                   {{"frames", 10}},
                                   {{"state", dir + "/toast.json"}},
                                   {{"tap", "cardCancel"}},
                                   {{"frames", 5}}}));
  std::vector<std::string> args = Args(server.url());
  for (auto& a : e2e::AllDiscovered(dir)) args.push_back(a);
  auto r = e2e::Play(dir, script, args);
  // An assertion that ends the test, because the state files read below are written by the
  // script's own steps.
  ASSERT_EQ(r.status, 0) << r.err;

  const json offer = e2e::ReadJson(dir + "/offer.json");
  EXPECT_EQ(offer["cards"]["remoteActive"], true);
  EXPECT_EQ(offer["cards"]["bonusShown"], true);
  // The first entry of the reward table, 0.5. The attempt is counted for the day when it is
  // offered, so todayCount is 1 before the claim.
  EXPECT_EQ(offer["cards"]["offer"], 0.5);
  EXPECT_EQ(offer["cards"]["todayCount"], 1);
  // The popup lies over the finish panel without becoming a screen of its own.
  EXPECT_EQ(offer["screen"], "finish");

  const json claimed = e2e::ReadJson(dir + "/claimed.json");
  EXPECT_EQ(claimed["cards"]["balance"], 0.5);
  // After a single claim the count reads 2, not 1, while the balance holds just the 0.5 paid.
  EXPECT_EQ(claimed["cards"]["count"], 2);
  EXPECT_EQ(claimed["cards"]["bonusShown"], false);
  // The new balance has reached the store within the five frames after the tap.
  EXPECT_EQ(claimed["store"]["gpc_gold"], 0.5);

  // Back on the start screen the entry button shows the balance and opens the dialog.
  const json toast = e2e::ReadJson(dir + "/toast.json");
  EXPECT_EQ(toast["objects"]["cardOpen"], true);
  // The cashout tap leaves the dialog open at a balance of 0.5; it takes cardCancel to close it.
  EXPECT_EQ(toast["objects"]["cardDialog"], true);
  EXPECT_EQ(r.state["objects"]["cardDialog"], false);
  EXPECT_EQ(r.state["screen"], "start");
  // The run ends with no request to the server left hanging.
  EXPECT_EQ(r.state["cards"]["requestsInFlight"], 0);
}

// Page 2 of the book gives gold from 3000 to 5000 and a card bonus attempt.
TEST(CardsE2E, ClaimingACardPageOfTheBookPaysGoldAndOffersABonus) {
  const std::string dir = e2e::FreshDir("cards_page");
  e2e::RewardServer server(dir, kTables);
  ASSERT_TRUE(server.running()) << server.error();
  // Just these four finds are preset, in place of AllDiscovered, and page 2 is then the one
  // claimable page.
  e2e::WriteFile(dir + "/preset.json", R"({"dr_disoverobsidian1": 0, "dr_disoverfishbone": 0,
      "dr_disovercoral": 0, "dr_disoverplatinum": 0})");

  json script = e2e::FirstLaunch();
  // Pages count from zero: the book opens on page 0 and two taps on collectNext lead to page 2.
  // Each turn gets its own wait so that the next tap meets a settled page.
  e2e::Append(script, json::array({{{"frames", 5}},
                                   {{"tap", "collectBtn"}},
                                   {{"wait", kLanding}},
                                   {{"tap", "collectNext"}},
                                   {{"wait", kLanding}},
                                   {{"tap", "collectNext"}},
                                   {{"wait", kLanding}},
                                   {{"state", dir + "/page.json"}},
                                   {{"screenshot", dir + "/page.png"}},
                                   {{"tap", "collectGet2"}},
                                   {{"frames", 12}},
                                   {{"screenshot", dir + "/claim.png"}},
                                   {{"until", {{"active", "cardBonusPopup"}}}, {"timeout", 60}},
                                   {{"frames", 30}},
                                   {{"screenshot", dir + "/page_bonus.png"}},
                                   {{"state", dir + "/offer.json"}},
                                   {{"tap", "cardBonus"}},
                                   {{"frames", 5}}}));
  std::vector<std::string> args = Args(server.url());
  args.insert(args.end(), {"--preset", dir + "/preset.json"});
  auto r = e2e::Play(dir, script, args);
  ASSERT_EQ(r.status, 0) << r.err;

  const json page = e2e::ReadJson(dir + "/page.json");
  EXPECT_EQ(page["collection"]["page"], 2);
  EXPECT_EQ(page["collection"]["claimable"], json::array({2}));
  EXPECT_EQ(page["objects"]["collectGet2"], true);
  // Read after the page turns and before the claim. No run is dug in this test, so the later
  // difference is the claim's payment alone.
  const int before = page["game"]["gold"];

  const json offer = e2e::ReadJson(dir + "/offer.json");
  EXPECT_EQ(offer["collection"]["claimed"], json::array({2}));
  EXPECT_EQ(offer["objects"]["collectGet2"], false);
  // The payment varies within its range, so both bounds are checked, ends included, and not one
  // exact sum.
  const int paid = offer["game"]["gold"].get<int>() - before;
  EXPECT_GE(paid, 3000);
  EXPECT_LE(paid, 5000);
  EXPECT_EQ(offer["cards"]["bonusShown"], true);
  EXPECT_EQ(offer["cards"]["offer"], 0.5);
  EXPECT_EQ(offer["cards"]["todayCount"], 1);

  // The claim pays once; the bonus goes onto the card balance.
  EXPECT_EQ(r.state["game"]["gold"], offer["game"]["gold"]);
  EXPECT_EQ(r.state["cards"]["balance"], 0.5);
  EXPECT_EQ(r.state["cards"]["count"], 2);
  EXPECT_EQ(r.state["cards"]["bonusShown"], false);
}

TEST(CardsE2E, WithTheServerGoneTheGamePlaysOnUnchanged) {
  const std::string dir = e2e::FreshDir("cards_gone");
  // Declared outside the block so that the address survives the server. The server really starts,
  // which proves the address was good, and is gone when the block closes, before the game is
  // played.
  std::string deadUrl;
  {
    e2e::RewardServer server(dir, kTables);
    ASSERT_TRUE(server.running()) << server.error();
    deadUrl = server.url();
  }
  json script = ToFinishPanel();
  e2e::Append(script, json::array({{{"frames", 60}}, {{"state", dir + "/finish.json"}}}));
  e2e::Append(script, BackToStart());
  std::vector<std::string> goneArgs = Args(deadUrl);
  for (auto& a : e2e::AllDiscovered(dir)) goneArgs.push_back(a);
  auto gone = e2e::Play(dir, script, goneArgs);
  ASSERT_EQ(gone.status, 0) << gone.err;

  const std::string plainDir = e2e::FreshDir("cards_off");
  // The control run keeps the same seed, script and dead address. Apart from its own folder it
  // differs only in having the card rewards switched off, so a difference in the end state points
  // to them.
  std::vector<std::string> off = Args(deadUrl);
  off.insert(off.end(), {"--set", "cards.enabled=false"});
  for (auto& a : e2e::AllDiscovered(plainDir)) off.push_back(a);
  auto plain = e2e::Play(plainDir, script, off);
  ASSERT_EQ(plain.status, 0) << plain.err;

  const json finish = e2e::ReadJson(dir + "/finish.json");
  EXPECT_EQ(finish["cards"]["bonusShown"], false);
  EXPECT_EQ(finish["cards"]["remoteActive"], false);
  EXPECT_EQ(finish["objects"]["cardOpen"], false);
  // The run still exits with status 0, so the failed request shows up as a line in the log and
  // does not stop the game.
  EXPECT_NE(gone.err.find("GPCBonus"), std::string::npos) << "the failed attempt is logged";
  // The same run, gold for gold, as a game without card rewards.
  EXPECT_EQ(gone.state["screen"], "start");
  // Both objects are compared whole, so a stray change to any value in them fails the test, not
  // just one to the gold.
  EXPECT_EQ(gone.state["game"], plain.state["game"]);
  EXPECT_EQ(gone.state["run"], plain.state["run"]);
  EXPECT_EQ(gone.state["cards"]["balance"], 0);
}

}  // namespace
