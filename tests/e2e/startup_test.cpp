// The game's own scene from a fresh install: the start screen's state, the first-launch marker,
// and gold earned while away.

#include <gtest/gtest.h>

#include "e2e_support.h"

namespace {

using nlohmann::json;

TEST(StartupE2E, AFreshInstallStartsWith200GoldOnMapZero) {
  const std::string dir = e2e::FreshDir("startup_fresh");
  auto r = e2e::Play(dir, json::parse(R"([{"frames": 5}])"));
  ASSERT_EQ(r.status, 0) << r.err;
  const json& game = r.state["game"];
  EXPECT_EQ(game["gold"], 200);
  EXPECT_EQ(game["level"], 0);
  EXPECT_EQ(game["unlocked"], json::parse("[true, false, false, false, false, false, false]"));
  EXPECT_EQ(r.state["store"]["dr_firstMap"], 0);
  EXPECT_EQ(r.state["objects"]["StartUI"], true);
}

TEST(StartupE2E, TenMinutesAwayEarnTenMinutesAtTheFirstOfflineRate) {
  const std::string dir = e2e::FreshDir("startup_offline");
  auto r = e2e::Play(dir, json::parse(R"([
      {"frames": 5},
      {"focus": false},
      {"frames": 2},
      {"clock": 600},
      {"focus": true},
      {"frames": 3}])"));
  ASSERT_EQ(r.status, 0) << r.err;
  // About 1.4 gold a minute at offline level 0.
  EXPECT_EQ(r.state["game"]["offline"]["total"], 13);
  EXPECT_TRUE(r.state["store"].contains("dr_time"));

  // Unclaimed, the total outlives the restart; six minutes away earn nothing more, and the
  // start's own computation does not credit the first absence again.
  auto again = e2e::Play(dir, json::parse(R"([
      {"frames": 3}, {"focus": false}, {"frames": 1}, {"clock": 360}, {"focus": true},
      {"frames": 3}])"));
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.state["game"]["offline"]["total"], 13);
}

}  // namespace
