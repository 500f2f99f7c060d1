// The log: levels (debug lines only when verbose), a time stamp and the level on every line of
// the file, and a file that rotates at its size limit, keeping one old file.

#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

class LogTest : public ::testing::Test {
 protected:
  LogTest() {
    // Each test has a folder of its own: the test runner starts them side by side.
    dir_ = fs::path(::testing::TempDir()) /
           ("drelmoor_log_test_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / "drelmoor.log").string();
    SetLogQuiet(true);
  }
  ~LogTest() override {
    SetLogVerbose(false);
    SetLogFile("");
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path dir_;
  std::string path_;
};

TEST_F(LogTest, LinesCarryTimeAndLevelAndDebugLinesNeedVerbose) {
  SetLogFile(path_);
  Log("plain info");
  LogDebug("hidden diagnostic");
  LogWarning("a warning");
  SetLogVerbose(true);
  LogDebug("shown diagnostic");
  LogError("an error");
  const std::string text = Read(path_);
  EXPECT_EQ(text.find("hidden diagnostic"), std::string::npos);
  const std::regex line(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z (DEBUG|INFO |WARN |ERROR) .+)");
  std::istringstream lines(text);
  std::string l;
  int n = 0;
  while (std::getline(lines, l)) {
    EXPECT_TRUE(std::regex_match(l, line)) << l;
    ++n;
  }
  EXPECT_EQ(n, 4);
  EXPECT_NE(text.find("INFO  plain info"), std::string::npos);
  EXPECT_NE(text.find("WARN  a warning"), std::string::npos);
  EXPECT_NE(text.find("DEBUG shown diagnostic"), std::string::npos);
  EXPECT_NE(text.find("ERROR an error"), std::string::npos);
}

TEST_F(LogTest, TheFileRotatesAtItsLimitKeepingOneOldFile) {
  // A file left full by an earlier session is moved aside when the next one opens it.
  std::ofstream(path_) << std::string(kMaxLogFileBytes, 'x') << '\n';
  std::ofstream(path_ + ".1") << "oldest\n";
  SetLogFile(path_);
  Log("first line of this session");
  EXPECT_EQ(fs::file_size(path_ + ".1"), kMaxLogFileBytes + 1);
  EXPECT_NE(Read(path_).find("first line of this session"), std::string::npos);

  // Writing past the limit starts a new file; the file never grows far past it.
  const std::string filler(1000, 'y');
  for (int i = 0; i < 1200; ++i) Log(filler);
  Log("after the turn");
  EXPECT_LE(fs::file_size(path_), kMaxLogFileBytes);
  EXPECT_LE(fs::file_size(path_ + ".1"), kMaxLogFileBytes + 1100);
  EXPECT_NE(Read(path_).find("after the turn"), std::string::npos);
  // The old file is the one just filled; the ones before it are gone.
  EXPECT_NE(Read(path_ + ".1").find("first line of this session"), std::string::npos);
  EXPECT_EQ(Read(path_ + ".1").find("oldest"), std::string::npos);
  EXPECT_FALSE(fs::exists(path_ + ".2"));
}

}  // namespace
}  // namespace engine
