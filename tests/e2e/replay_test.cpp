// Recordings of the real game: every session is kept in the data folder's replays/ (the newest
// three), a kept session plays back to its end, and recordings cut short or stopped before their
// end say so by line.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e_support.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::vector<std::string> Lines(const std::string& file) {
  std::ifstream in(file);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

void Write(const std::string& file, const std::vector<std::string>& lines, size_t n) {
  std::ofstream out(file);
  for (size_t i = 0; i < n && i < lines.size(); ++i) out << lines[i] << "\n";
}

std::vector<fs::path> Kept(const std::string& dir) {
  std::vector<fs::path> files;
  for (auto& e : fs::directory_iterator(dir + "/replays")) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(ReplayE2E, TheLastThreeSessionsAreKeptAndTheNewestPlaysBackToItsEnd) {
  const std::string dir = e2e::FreshDir("replay_kept");
  json script = e2e::FirstLaunch();
  script.push_back({{"tap", "startBtn"}});
  script.push_back({{"until", {{"active", "autoDig"}}}, {"timeout", 30}});
  json last;
  for (int i = 0; i < 4; ++i) {
    // The first session keeps the first map; later ones start on the start screen and press
    // start, a few frames each.
    auto r = i == 0 ? e2e::Play(dir, script, {"--seed", "4"})
                    : e2e::Play(dir, json::parse(R"([{"frames": 30}, {"key": "space"},
                                                     {"frames": 40}])"),
                                {"--seed", "4"});
    ASSERT_EQ(r.status, 0) << r.err;
    last = r.state;
  }
  const auto kept = Kept(dir);
  ASSERT_EQ(kept.size(), 3u);

  const std::string play = e2e::FreshDir("replay_kept_play");
  auto r = e2e::Play(play, nullptr, {"--replay", kept.back().string()});
  ASSERT_EQ(r.status, 0) << r.err;
  last.erase("objects");
  r.state.erase("objects");
  EXPECT_EQ(r.state, last);
}

TEST(ReplayE2E, ACutRecordingNamesItsLineAndOneWithoutItsEndPlaysButSaysSo) {
  const std::string dir = e2e::FreshDir("replay_cut");
  auto rec = e2e::Play(dir, e2e::FirstLaunch(), {"--record", dir + "/rec.jsonl"});
  ASSERT_EQ(rec.status, 0) << rec.err;
  const auto lines = Lines(dir + "/rec.jsonl");
  ASSERT_GE(lines.size(), 4u);

  // Cut in the middle of its third line.
  {
    std::ofstream out(dir + "/cut.jsonl");
    out << lines[0] << "\n" << lines[1] << "\n" << lines[2].substr(0, lines[2].size() / 2);
  }
  auto cut = e2e::Play(e2e::FreshDir("replay_cut_a"), nullptr, {"--replay", dir + "/cut.jsonl"});
  EXPECT_EQ(cut.status, 1);
  EXPECT_NE(cut.err.find("cut.jsonl:3: not JSON: the recording is cut short"), std::string::npos)
      << cut.err;
  EXPECT_TRUE(cut.state.is_null());

  // A session killed before it ended: its frames play, with nothing to check them against.
  Write(dir + "/open.jsonl", lines, lines.size() - 1);
  auto open = e2e::Play(e2e::FreshDir("replay_cut_b"), nullptr, {"--replay", dir + "/open.jsonl"});
  EXPECT_EQ(open.status, 4);
  EXPECT_NE(open.err.find("open.jsonl:" + std::to_string(lines.size() - 1) +
                          ": the recording stops without its end line"),
            std::string::npos)
      << open.err;
  EXPECT_EQ(open.state["screen"], "start");
}

}  // namespace
