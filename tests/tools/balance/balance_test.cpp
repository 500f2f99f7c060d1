// The balance tool as a developer runs it: bad command lines and folders it cannot write are
// refused with a message and a non-zero exit, and a short game of the real scene is played to
// its cap of runs with its books balanced: every coin of the balance is accounted for by a source
// or an upgrade in the game's CSV.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Result {
  int status = -1;
  std::string err;
};

class BalanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("balance_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  Result Run(const std::string& args) {
    const std::string errFile = (dir_ / "stderr.txt").string();
    const std::string cmd =
        std::string("'") + BALANCE_BIN + "' " + args + " >/dev/null 2>'" + errFile + "'";
    const int raw = std::system(cmd.c_str());
    Result r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(errFile);
    std::stringstream ss;
    ss << in.rdbuf();
    r.err = ss.str();
    return r;
  }

  fs::path dir_;
};

// The rows of a CSV file as maps from the header's names.
std::vector<std::map<std::string, std::string>> ReadCsv(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::map<std::string, std::string>> rows;
  std::string line;
  if (!std::getline(in, line)) return rows;
  std::vector<std::string> names;
  std::stringstream header(line);
  for (std::string cell; std::getline(header, cell, ',');) names.push_back(cell);
  while (std::getline(in, line)) {
    std::map<std::string, std::string> row;
    std::stringstream cells(line);
    std::string cell;
    for (size_t i = 0; i < names.size(); ++i) {
      if (!std::getline(cells, cell, ',')) cell.clear();
      row[names[i]] = cell;
    }
    rows.push_back(row);
  }
  return rows;
}

int Int(const std::map<std::string, std::string>& row, const std::string& key) {
  return std::stoi(row.at(key));
}

TEST_F(BalanceTest, BadCommandLinesAreRefusedWithTheReason) {
  const std::string out = " --out '" + (dir_ / "out").string() + "'";
  const struct {
    std::string args;
    std::string says;
  } cases[] = {
      {"--policy all" + out, "--games is missing"},
      {"--games 2" + out, "--policy is missing"},
      {"--games 2 --policy all", "--out is missing"},
      {"--games 0 --policy all" + out, "--games needs a whole number"},
      {"--games 3x --policy all" + out, "--games needs a whole number"},
      {"--games 2 --policy dreamer" + out, "no policy named \"dreamer\""},
      {"--games 2 --policy all --max-runs -4" + out, "--max-runs needs a whole number"},
      {"--games 2 --policy all --out ''", "--out needs a folder"},
      {"--games 2 --policy all --fast" + out, "unknown option \"--fast\""},
      {"--games 2 --policy all --seed", "--seed needs a value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const Result r = Run(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("usage: balance"), std::string::npos);
  }
  EXPECT_FALSE(fs::exists(dir_ / "out"));
}

TEST_F(BalanceTest, AFolderThatCannotBeMadeIsRefused) {
  std::ofstream(dir_ / "file") << "not a folder\n";
  const Result r =
      Run("--games 1 --policy hand-cheapest-novideos --out '" + (dir_ / "file" / "out").string() + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot make the folder"), std::string::npos) << r.err;
}

TEST_F(BalanceTest, AShortGamePlaysItsRunsAndAccountsForEveryCoin) {
  const fs::path out = dir_ / "out";
  const Result r =
      Run("--games 1 --policy hand-cheapest-videos --max-runs 3 --away-every 2 --seed 5 --out '" +
          out.string() + "'");
  ASSERT_EQ(r.status, 0) << r.err;

  const auto games = ReadCsv(out / "games.csv");
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].at("error"), "");
  EXPECT_EQ(Int(games[0], "runs"), 3);

  const auto runs = ReadCsv(out / "hand-cheapest-videos" / "game-0001.csv");
  ASSERT_EQ(runs.size(), 3u);
  long long earned = 0, spent = 0, booked = 0, discovered = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    const auto& run = runs[i];
    SCOPED_TRACE("run " + std::to_string(i + 1));
    EXPECT_EQ(Int(run, "run"), int(i) + 1);
    EXPECT_EQ(Int(run, "map"), 0);
    EXPECT_EQ(Int(run, "map_bottom"), 53);
    // Dug by hand to the last dig: depth below the opening hole.
    EXPECT_EQ(Int(run, "digs"), Int(run, "digs_allowed"));
    EXPECT_GT(Int(run, "depth"), Int(run, "hole_depth"));
    EXPECT_EQ(Int(run, "auto_dig"), 0);
    EXPECT_LE(Int(run, "boss_gold") + Int(run, "video_gold"), Int(run, "gold_booked"));
    booked += Int(run, "gold_booked");
    discovered += Int(run, "discovery_gold");
    for (const char* k : {"gold_booked", "discovery_gold", "book_gold", "offline_gold"})
      earned += Int(run, k);
    for (const char* k : {"spent_hole", "spent_dig", "spent_offline"}) spent += Int(run, k);
    // The balance after each booking is the fresh game's 200 plus what came in, less what went.
    EXPECT_EQ(Int(run, "gold"), 200 + earned - spent);
  }
  // Finds were dug and booked, and the first ones of their kind paid their discovery bonus; the
  // absence after run 2 paid offline earnings at the start of run 3.
  EXPECT_GT(booked, 0);
  EXPECT_GT(discovered, 0);
  EXPECT_EQ(Int(runs[1], "offline_gold"), 0);
  EXPECT_GT(Int(runs[2], "offline_gold"), 0);
  EXPECT_GT(std::stod(runs[2].at("game_minutes")), std::stod(runs[0].at("game_minutes")));

  for (const char* file :
       {"report.html", "runs_per_map.png", "minutes_per_map.png", "gold_curve.png",
        "income_sources.png", "stalls.png"})
    EXPECT_TRUE(fs::exists(out / file)) << file;
}

}  // namespace
