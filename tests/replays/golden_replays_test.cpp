// Every golden replay in this folder plays back to the end state it was recorded with. Each is
// played twice in this process, so what one session leaves behind (a static, a cache) shows as
// the second playback ending elsewhere, and once more by the game's own program in a process of
// its own, where memory lies elsewhere and hash maps may order otherwise. The sanitizer build runs
// the same tests, so uninitialised memory that reaches the game shows there.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "content/content.h"
#include "drelmoor_version.h"
#include "engine/app/app.h"
#include "framework/runner.h"
#include "game/ports/analytics_service.h"
#include "services/ads/ad_service_registry.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

std::vector<std::string> GoldenReplays() {
  std::vector<std::string> names;
  for (auto& entry : fs::directory_iterator(DRELMOOR_REPLAYS_DIR))
    if (entry.path().extension() == ".jsonl") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string File(const std::string& name) {
  return (fs::path(DRELMOOR_REPLAYS_DIR) / (name + ".jsonl")).string();
}

std::string Scratch(const std::string& name) {
  fs::path p =
      fs::temp_directory_path() / ("drelmoor_golden_" + std::to_string(getpid()) + "_" + name);
  fs::remove_all(p);
  fs::create_directories(p);
  return p.string();
}

json ReadJson(const std::string& path) {
  std::ifstream in(path);
  return json::parse(in, nullptr, false);
}

// The advert and analytics services and the world live as long as the program, which plays one
// session; a second session in this process starts them afresh, as a new program would.
void ForgetTheSession() {
  drelmoor::Runner::world.reset();
  drelmoor::AdServices::Reset();
  drelmoor::AnalyticsServices::analytics.reset();
  drelmoor::AnalyticsServices::attribution.reset();
  drelmoor::AnalyticsServices::second.reset();
}

// The top-level parts where two states differ.
std::vector<std::string> DifferingParts(const json& a, const json& b) {
  std::vector<std::string> out;
  for (auto& [k, v] : a.items())
    if (!b.contains(k) || b[k] != v) out.push_back(k);
  for (auto& [k, v] : b.items())
    if (!a.contains(k)) out.push_back(k);
  return out;
}

class GoldenReplay : public testing::TestWithParam<std::string> {
 protected:
  ~GoldenReplay() override { ForgetTheSession(); }
};

TEST_P(GoldenReplay, PlaysBackToItsRecordedEndTwiceInOneProcess) {
  const std::string dir = Scratch(GetParam() + "_inprocess");
  std::vector<json> states;
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE("playback " + std::to_string(i + 1));
    engine::AppOptions o;
    o.replay = File(GetParam());
    o.dataDir = dir + "/data" + std::to_string(i);
    o.state = dir + "/state" + std::to_string(i) + ".json";
    ForgetTheSession();
    int status = -1;
    {
      engine::App app(o);
      app.gameVersion(DRELMOOR_VERSION);
      ASSERT_TRUE(app.Init(drelmoor::content::Register)) << app.error();
      status = app.Run();
    }
    // 3: the end state differs (the message above names the field).
    EXPECT_EQ(status, 0);
    states.push_back(ReadJson(o.state));
  }
  // The scene objects are outside the digest; they must agree as well.
  EXPECT_EQ(DifferingParts(states[0], states[1]), std::vector<std::string>{});
}

TEST_P(GoldenReplay, PlaysBackToItsRecordedEndInTheGamesOwnProcess) {
  const std::string dir = Scratch(GetParam() + "_process");
  const std::string cmd = std::string("'") + DRELMOOR_BIN + "' --replay '" + File(GetParam()) +
                          "' --data-dir '" + dir + "/data' --state '" + dir +
                          "/state.json' >/dev/null 2>'" + dir + "/err.txt'";
  const int raw = std::system(cmd.c_str());
  std::ifstream err(dir + "/err.txt");
  std::stringstream text;
  text << err.rdbuf();
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 0) << text.str();
}

INSTANTIATE_TEST_SUITE_P(Recorded, GoldenReplay, testing::ValuesIn(GoldenReplays()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string n = info.param;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

}  // namespace
