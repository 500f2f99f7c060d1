// Buying upgrades on the start screen: the gold goes down by the first map's prices, the next run
// digs a deeper opening hole with more digs, and the fifth paid level of one upgrade brings a
// free-upgrade offer.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "e2e_support.h"

namespace {

using nlohmann::json;

// Three presses of each upgrade button in turn (one level of each when the gold covers it),
// then the run starts and the miner rides down.
json BuyOneOfEachThenStart(const std::string& dir) {
  json steps = e2e::FirstLaunch();
  for (const json& step : json::array({{{"frames", 5}},
                                       {{"tap", "propBtn0"}},
                                       {{"frames", 3}},
                                       {{"tap", "propBtn1"}},
                                       {{"frames", 3}},
                                       {{"tap", "propBtn2"}},
                                       {{"frames", 3}},
                                       {{"state", dir + "/bought.json"}},
                                       {{"tap", "startBtn"}},
                                       {{"until", {{"active", "autoDig"}}}, {"timeout", 30}}}))
    steps.push_back(step);
  return steps;
}

e2e::Run PlayWithGold(const std::string& dir, int gold) {
  e2e::WriteFile(dir + "/preset.json", "{\"dr_gold\": " + std::to_string(gold) + "}");
  return e2e::Play(dir, BuyOneOfEachThenStart(dir),
                   {"--seed", "1", "--dt", "0.02", "--preset", dir + "/preset.json"});
}

TEST(UpgradesE2E, EachUpgradeCostsItsFirstMapPriceAndTheNextRunUsesIt) {
  // The same presses without the gold to pay for them: the meter stops at the same moment, so
  // the two runs differ only by what was bought.
  const std::string poorDir = e2e::FreshDir("upgrades_poor");
  const e2e::Run poor = PlayWithGold(poorDir, 100);
  ASSERT_EQ(poor.status, 0) << poor.err;
  const std::string richDir = e2e::FreshDir("upgrades_rich");
  const e2e::Run rich = PlayWithGold(richDir, 5000);
  ASSERT_EQ(rich.status, 0) << rich.err;

  const json bought = json::parse(std::ifstream(richDir + "/bought.json"));
  // The hole 200, the digs 452, the offline income 200.
  EXPECT_EQ(bought["store"]["dr_gold"], 5000 - 200 - 452 - 200);
  EXPECT_EQ(bought["props"]["currentCount"], json::array({1, 1, 1}));
  EXPECT_EQ(bought["store"]["dr_curr00"], 1);
  const json unbought = json::parse(std::ifstream(poorDir + "/bought.json"));
  EXPECT_EQ(unbought["store"]["dr_gold"], 100);
  EXPECT_EQ(unbought["props"]["currentCount"], json::array({0, 0, 0}));

  // One more dig per run and a deeper opening hole.
  EXPECT_EQ(poor.state["run"]["digs"], json::array({0, 15}));
  EXPECT_EQ(rich.state["run"]["digs"], json::array({0, 16}));
  EXPECT_GT(rich.state["run"]["holeDepth"].get<int>(), poor.state["run"]["holeDepth"].get<int>());
}

TEST(UpgradesE2E, TheFifthPaidLevelOfAnUpgradeOffersAFreeOne) {
  const std::string dir = e2e::FreshDir("upgrades_offer");
  e2e::WriteFile(dir + "/preset.json", R"({"dr_gold": 5000})");
  json script = e2e::FirstLaunch();
  script.push_back({{"frames", 5}});
  for (int i = 0; i < 5; ++i) {
    if (i == 4) script.push_back({{"state", dir + "/four.json"}});
    script.push_back({{"tap", "propBtn0"}});
    script.push_back({{"frames", 3}});
  }
  const e2e::Run r = e2e::Play(
      dir, script,
      {"--seed", "1", "--preset", dir + "/preset.json", "--set", "ads.rewardedReady=always"});
  ASSERT_EQ(r.status, 0) << r.err;
  const json four = json::parse(std::ifstream(dir + "/four.json"));
  EXPECT_EQ(four["props"]["useCount"][0], 4);
  EXPECT_FALSE(four["objects"]["propAd0"].get<bool>());
  EXPECT_EQ(r.state["props"]["useCount"][0], 5);
  EXPECT_EQ(r.state["props"]["currentCount"][0], 5);
  EXPECT_TRUE(r.state["objects"]["propAd0"].get<bool>());
  EXPECT_FALSE(r.state["objects"]["propAd1"].get<bool>());
}

}  // namespace
