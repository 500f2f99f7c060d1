// Ending the game from outside, and window shapes it cannot lay out.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "e2e_support.h"

namespace {

using nlohmann::json;

// Waits up to `seconds` for `pid` to end: its status as WaitFor gives it, or -1 (then killed).
int WaitOrKill(int pid, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int raw = 0;
  while (waitpid(pid, &raw, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > end) {
      kill(pid, SIGKILL);
      waitpid(pid, &raw, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(StopE2E, SigtermAndSigintEndTheGameAsAQuitWithTheStoreCommitted) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    const std::string dir = e2e::FreshDir("stop_" + std::to_string(signal));
    const int pid =
        e2e::Start(dir, json::array({{{"frames", 5}}, {{"state", dir + "/up.json"}},
                                     {{"wait", 1e6}}}),
                   {"--state", dir + "/end.json"});
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(e2e::WaitForFile(dir + "/up.json", 60)) << e2e::ReadAll(dir + "/stderr-bg.txt");
    kill(pid, signal);
    EXPECT_EQ(WaitOrKill(pid, 30), 128 + signal) << e2e::ReadAll(dir + "/stderr-bg.txt");
    EXPECT_NE(e2e::ReadAll(dir + "/drelmoor.log").find("stopped by signal"), std::string::npos);

    // The quit saved the moment the game was left, and it is on disk: the next start has it
    // before anything runs.
    auto next = e2e::Play(dir, json::array({{{"state", dir + "/first.json"}}}));
    ASSERT_EQ(next.status, 0) << next.err;
    const json first = json::parse(e2e::ReadAll(dir + "/first.json"), nullptr, false);
    EXPECT_TRUE(first["store"].contains("dr_time")) << first.dump();
    EXPECT_EQ(first["store"]["dr_firstMap"], 0);
  }
}

TEST(ScreenSizeE2E, ShapesTooThinAreRefusedAndTallOnesSeeNoMoreGroundThan9By21) {
  const std::string dir = e2e::FreshDir("sizes");
  for (const char* size : {"32x4000", "16x4000", "4000x100", "100x100", "9000x9000"}) {
    auto r = e2e::Play(dir, json::parse(R"([{"frames": 1}])"), {"--size", size});
    EXPECT_EQ(r.status, 2) << size;
    EXPECT_NE(r.err.find("outside what the game can show"), std::string::npos) << r.err;
  }
  auto cellsAt = [&](const char* size) {
    const std::string d = e2e::FreshDir(std::string("sizes_") + size);
    auto r = e2e::Play(d, e2e::FirstLaunch(), {"--size", size});
    EXPECT_EQ(r.status, 0) << size << ": " << r.err;
    return r.state["run"]["liveCells"];
  };
  const json tallest = cellsAt("1080x2520");
  EXPECT_GT(tallest.get<int>(), 0);
  EXPECT_EQ(cellsAt("120x480"), tallest);
}

}  // namespace
