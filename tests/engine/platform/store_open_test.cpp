// A store file that is intact but cannot be opened as usual is never taken for a damaged one: it
// is read if it can be, left where it is if it cannot, and never replaced by a fresh store.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "support/test_files.h"
#include "engine/platform/store.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using drelmoor::testing::ReadFile;

// What a store opened in a child process saw.
struct Seen {
  int gold = -1;       // "dr_gold" as loaded (-1 when absent)
  bool moved = false;  // the file was moved aside
  bool saved = false;  // a changed value could be committed
};

// Opens the store at `path` in a child process after `setup` has run there (limits, lost
// rights), changes the gold and tries to commit it.
Seen OpenInChild(const std::string& path, const std::function<void()>& setup) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    setup();
    Seen seen;
    {
      Store store(path);
      seen.gold = store.GetInt("dr_gold", -1);
      seen.moved = !store.movedAsideTo().empty();
      store.SetInt("dr_gold", 200);
      seen.saved = store.Commit();
    }
    const bool written = write(fds[1], &seen, sizeof seen) == sizeof seen;
    _exit(written ? 0 : 1);
  }
  close(fds[1]);
  Seen seen;
  const bool got = read(fds[0], &seen, sizeof seen) == sizeof seen;
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(got && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  return seen;
}

class StoreOpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "drelmoor-store-open-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    chmod(dir_.c_str(), 0755);
    SetLogFile(dir_ + "/log.txt");
    path_ = dir_ + "/saves/progress.db";
    {
      Store store(path_);
      store.SetInt("dr_gold", 4321);
      store.SetString("dr_time", "133480512000000000");
      ASSERT_TRUE(store.Commit());
    }
    bytes_ = ReadFile(path_);
  }
  void TearDown() override {
    SetLogFile("");
    chmod((dir_ + "/saves").c_str(), 0755);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // The saved file is where it was, as it was, and nothing was moved aside.
  void ExpectUntouched() {
    EXPECT_TRUE(ReadFile(path_) == bytes_) << "the saved file changed";
    EXPECT_FALSE(fs::exists(path_ + ".corrupt-1")) << "an intact file was moved aside";
    EXPECT_EQ(Store(path_).GetInt("dr_gold"), 4321);
  }
  std::string LogText() const { return ReadFile(dir_ + "/log.txt"); }

  std::string dir_;
  std::string path_;
  std::string bytes_;
};

TEST_F(StoreOpenTest, AFolderWhereTheLogBelongsKeepsTheProgressAndSavesOnceItIsGone) {
  fs::create_directory(path_ + "-wal");
  {
    Store store(path_);
    EXPECT_TRUE(store.movedAsideTo().empty());
    EXPECT_EQ(store.GetInt("dr_gold"), 4321);
    EXPECT_EQ(store.GetString("dr_time"), "133480512000000000");
    store.SetInt("dr_gold", 4400);
    EXPECT_FALSE(store.Commit());
    EXPECT_TRUE(ReadFile(path_) == bytes_) << "the saved file changed";
    EXPECT_NE(LogText().find("cannot be opened for writing"), std::string::npos) << LogText();

    // The next commit after the obstacle is gone writes what is pending.
    fs::remove(path_ + "-wal");
    EXPECT_TRUE(store.Commit());
    EXPECT_FALSE(store.dirty());
  }
  EXPECT_FALSE(fs::exists(path_ + ".corrupt-1"));
  Store reopened(path_);
  EXPECT_EQ(reopened.GetInt("dr_gold"), 4400);
  EXPECT_EQ(reopened.GetString("dr_time"), "133480512000000000");
}

TEST_F(StoreOpenTest, AStoreThatCannotBeOpenedAsUsualIsReadOrLeftAloneNeverReplaced) {
  struct Case {
    const char* name;
    std::function<void()> setup;  // runs in the child before the store opens
    bool readable;                // the saved progress can still be loaded
    const char* logged;           // what the log says about it
  };
  const std::string saves = dir_ + "/saves";
  const Case cases[] = {
      {"read-only folder",
       [&] {
         // Root writes anywhere: the child gives up its rights instead.
         if (geteuid() == 0) {
           if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
         } else {
           chmod(saves.c_str(), 0555);
         }
       },
       true, "cannot be opened for writing"},
      {"no file descriptors left",
       [] {
         // A line logged first: the sanitizer build checks each logging call's object once,
         // and that first check needs file descriptors of its own.
         Log("store open test: no file descriptors from here on");
         const int next = dup(0);
         close(next);
         rlimit limit{rlim_t(next), rlim_t(next)};
         setrlimit(RLIMIT_NOFILE, &limit);
       },
       false, "left as it is"},
      {"full disk",
       [] {
         signal(SIGXFSZ, SIG_IGN);
         rlimit limit{0, 0};
         setrlimit(RLIMIT_FSIZE, &limit);
       },
       true, "cannot be opened for writing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Seen seen = OpenInChild(path_, c.setup);
    EXPECT_FALSE(seen.moved);
    EXPECT_FALSE(seen.saved);
    EXPECT_EQ(seen.gold, c.readable ? 4321 : -1);
    EXPECT_NE(LogText().find(std::string(path_) + " " + c.logged), std::string::npos) << LogText();
    chmod(saves.c_str(), 0755);
    ExpectUntouched();
  }
}

}  // namespace
}  // namespace engine
