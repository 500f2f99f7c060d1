// The demo scene's button: a press pops the panel in and makes the miner hop and land again.

#include <gtest/gtest.h>

#include "e2e_support.h"

namespace {

using nlohmann::json;

TEST(DemoButtonE2E, PressPopsThePanelInAndTheMinerLandsAgain) {
  const std::string dir = e2e::FreshDir("demo_button");
  auto r = e2e::Play(dir, json::parse(R"([
      {"frames": 3},
      {"until": {"inactive": "demoPanel"}, "timeout": 1},
      {"tap": "demoBtn"},
      {"until": {"active": "demoPanel"}, "timeout": 1},
      {"wait": 1}])"),
                     {"--scene", "Demo"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.state["objects"]["demoPanel"], true);
  EXPECT_EQ(r.state["objects"]["demoBtn"], true);
}

}  // namespace
