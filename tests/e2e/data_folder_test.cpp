// The data folder belongs to one copy of the game at a time.

#include <gtest/gtest.h>
#include <signal.h>

#include "e2e_support.h"
#include "engine/app/app.h"

namespace {

using nlohmann::json;

TEST(DataFolderE2E, ASecondCopyRefusesAFolderInUseUntilTheFirstIsGone) {
  const std::string dir = e2e::FreshDir("folder_in_use");
  // The first copy shows it is up, then plays on until it is killed.
  const int first = e2e::Start(
      dir, json::array({{{"frames", 5}}, {{"state", dir + "/up.json"}}, {{"wait", 1e6}}}));
  ASSERT_GT(first, 0);
  ASSERT_TRUE(e2e::WaitForFile(dir + "/up.json", 60)) << e2e::ReadAll(dir + "/stderr-bg.txt");

  auto second = e2e::Play(dir, json::parse(R"([{"frames": 5}])"));
  EXPECT_EQ(second.status, engine::App::kStatusInUse);
  EXPECT_NE(second.err.find("in use by another copy of the game"), std::string::npos)
      << second.err;
  EXPECT_TRUE(second.state.is_null()) << "the refused copy ran";

  // A copy that dies outright leaves the folder free.
  kill(first, SIGKILL);
  EXPECT_EQ(e2e::WaitFor(first), 128 + SIGKILL);
  auto third = e2e::Play(dir, json::parse(R"([{"frames": 5}])"));
  EXPECT_EQ(third.status, 0) << third.err;
}

}  // namespace
