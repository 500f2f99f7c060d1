#include "engine/platform/store.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "support/test_files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using drelmoor::testing::ReadFile;

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

void Put(Store& store, const std::string& key, const Store::Value& value) {
  if (const int* i = std::get_if<int>(&value)) store.SetInt(key, *i);
  if (const float* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
  if (const std::string* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
}

bool SameBits(float a, float b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::memcmp(&a, &b, sizeof(float)) == 0;
}

size_t CountOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "drelmoor-store-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    SetLogFile(Path("log.txt"));
  }
  void TearDown() override {
    SetLogFile("");
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  std::string LogText() const { return ReadFile(dir_ + "/log.txt"); }

  std::string dir_;
};

TEST_F(StoreTest, ValuesOfEveryTypeSurviveAReopenExactly) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<std::pair<std::string, Store::Value>> cases = {
      {"dr_gold", 200},
      {"dr_firstMap", -1},
      {"lowest", std::numeric_limits<int>::min()},
      {"highest", std::numeric_limits<int>::max()},
      {"gpc_gold", 0.1f},
      {"negativeZero", -0.0f},
      {"smallest", std::numeric_limits<float>::denorm_min()},
      {"largest", std::numeric_limits<float>::max()},
      {"infinite", -std::numeric_limits<float>::infinity()},
      {"notANumber", nan},
      {"dr_time", std::string("133480512000000000")},
      {"emptyText", std::string()},
      {"accents", std::string("Drelmoor \xE2\x80\x93 g\xC3\xB6ld")},
      {"withNul", std::string("a\0b", 3)},
      {"x'); DROP TABLE kv; --", std::string("'; DELETE FROM kv; --")},
      {"", 7},
      {std::string("k\0ey", 4), 8},
  };
  // The folder does not exist yet: the store makes it.
  const std::string path = Path("saves/deeper/progress.db");
  {
    Store store(path);
    for (const auto& [key, value] : cases) Put(store, key, value);
    ASSERT_TRUE(store.Commit());
  }

  Store store(path);
  EXPECT_TRUE(store.movedAsideTo().empty());
  ASSERT_EQ(store.values().size(), cases.size());
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE("key '" + key + "'");
    ASSERT_TRUE(store.HasKey(key));
    ASSERT_EQ(store.values().at(key).index(), value.index());
    if (const int* i = std::get_if<int>(&value)) {
      EXPECT_EQ(store.GetInt(key, 99), *i);
      EXPECT_EQ(store.GetFloat(key, 2.5f), 2.5f);
      EXPECT_EQ(store.GetString(key, "def"), "def");
    } else if (const float* f = std::get_if<float>(&value)) {
      EXPECT_TRUE(SameBits(store.GetFloat(key, 2.5f), *f)) << store.GetFloat(key, 2.5f);
      EXPECT_EQ(store.GetInt(key, 99), 99);
      EXPECT_EQ(store.GetString(key, "def"), "def");
    } else {
      EXPECT_EQ(store.GetString(key, "def"), std::get<std::string>(value));
      EXPECT_EQ(store.GetInt(key, 99), 99);
      EXPECT_EQ(store.GetFloat(key, 2.5f), 2.5f);
    }
  }
  EXPECT_FALSE(store.HasKey("dr_absent"));
  EXPECT_EQ(store.GetInt("dr_absent", -1), -1);
  EXPECT_EQ(store.GetFloat("dr_absent", 1.25f), 1.25f);
  EXPECT_EQ(store.GetString("dr_absent", "none"), "none");
}

TEST_F(StoreTest, DeletesAndDeleteAllSurviveAReopen) {
  const std::string path = Path("progress.db");
  {
    Store store(path);
    store.SetInt("dr_gold", 1);
    store.SetFloat("gpc_gold", 2);
    store.SetString("dr_time", "3");
    ASSERT_TRUE(store.Commit());
    store.DeleteKey("gpc_gold");
    EXPECT_TRUE(store.dirty());
    ASSERT_TRUE(store.Commit());
  }
  {
    Store store(path);
    EXPECT_EQ(store.values().size(), 2u);
    EXPECT_FALSE(store.HasKey("gpc_gold"));
    EXPECT_EQ(store.GetInt("dr_gold"), 1);
    EXPECT_EQ(store.GetString("dr_time"), "3");
    // Cleared and refilled in the same commit.
    store.DeleteAll();
    store.SetInt("dr_lv", 4);
    ASSERT_TRUE(store.Commit());
  }
  {
    Store store(path);
    ASSERT_EQ(store.values().size(), 1u);
    EXPECT_EQ(store.GetInt("dr_lv"), 4);
    store.DeleteAll();
    ASSERT_TRUE(store.Commit());
  }
  EXPECT_TRUE(Store(path).values().empty());
}

TEST_F(StoreTest, UncommittedWritesAreNotOnDiskUntilCommit) {
  const std::string path = Path("progress.db");
  Store writer(path);
  writer.SetInt("dr_gold", 200);
  writer.SetString("dr_time", "1");
  ASSERT_TRUE(writer.Commit());
  EXPECT_FALSE(writer.dirty());

  writer.SetInt("dr_gold", 350);
  writer.DeleteKey("dr_time");
  writer.SetFloat("gpc_gold", 1.5f);
  EXPECT_TRUE(writer.dirty());
  {
    Store reader(path);
    EXPECT_EQ(reader.GetInt("dr_gold"), 200);
    EXPECT_TRUE(reader.HasKey("dr_time"));
    EXPECT_FALSE(reader.HasKey("gpc_gold"));
  }
  ASSERT_TRUE(writer.Commit());
  {
    Store reader(path);
    EXPECT_EQ(reader.GetInt("dr_gold"), 350);
    EXPECT_FALSE(reader.HasKey("dr_time"));
    EXPECT_EQ(reader.GetFloat("gpc_gold"), 1.5f);
  }

  writer.DeleteAll();
  EXPECT_EQ(Store(path).GetInt("dr_gold"), 350);
  ASSERT_TRUE(writer.Commit());
  EXPECT_TRUE(Store(path).values().empty());
}

TEST_F(StoreTest, FailedCommitKeepsTheChangesPendingForTheNextCommit) {
  const std::string path = Path("progress.db");
  Store store(path);
  store.SetInt("dr_gold", 1);
  ASSERT_TRUE(store.Commit());

  // Another writer holds the lock, as a second copy of the game would.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store.SetInt("dr_gold", 2);
  store.SetString("dr_time", "x");
  EXPECT_FALSE(store.Commit());
  EXPECT_FALSE(store.Commit());
  EXPECT_TRUE(store.dirty());
  EXPECT_EQ(store.GetInt("dr_gold"), 2);
  EXPECT_EQ(CountOf(LogText(), "failed"), 1u);
  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);

  EXPECT_TRUE(store.Commit());
  EXPECT_FALSE(store.dirty());
  Store reopened(path);
  EXPECT_EQ(reopened.GetInt("dr_gold"), 2);
  EXPECT_EQ(reopened.GetString("dr_time"), "x");
}

TEST_F(StoreTest, RewritingAnUnchangedValueLeavesNothingToCommit) {
  const std::string path = Path("progress.db");
  Store store(path);
  store.SetInt("dr_gold", 1);
  store.SetFloat("gpc_gold", 0.0f);
  store.SetString("dr_time", "t");
  ASSERT_TRUE(store.Commit());

  store.SetInt("dr_gold", 1);
  store.SetFloat("gpc_gold", 0.0f);
  store.SetString("dr_time", "t");
  store.DeleteKey("dr_absent");
  EXPECT_FALSE(store.dirty());

  store.SetFloat("gpc_gold", -0.0f);  // equal as a number, not as a saved value
  EXPECT_TRUE(store.dirty());
  store.SetFloat("dr_gold", 1.0f);  // same number, other type
  ASSERT_TRUE(store.Commit());

  Store reopened(path);
  EXPECT_TRUE(std::signbit(reopened.GetFloat("gpc_gold", 1)));
  EXPECT_EQ(reopened.GetFloat("dr_gold"), 1.0f);
  EXPECT_EQ(reopened.GetInt("dr_gold", 9), 9);
}

TEST_F(StoreTest, PendingChangesAreWrittenWhenTheStoreCloses) {
  const std::string path = Path("progress.db");
  {
    Store store(path);
    store.SetInt("dr_gold", 5);
  }
  EXPECT_EQ(Store(path).GetInt("dr_gold"), 5);
}

TEST_F(StoreTest, DamagedFileIsMovedAsideWithItsBytesAndAFreshStoreWorks) {
  // A real store, cut in half.
  std::string truncated;
  {
    const std::string scratch = Path("scratch.db");
    {
      Store store(scratch);
      for (int i = 0; i < 2000; ++i)
        store.SetString("dr_key" + std::to_string(i), std::string(200, 'g'));
      ASSERT_TRUE(store.Commit());
    }
    truncated = ReadFile(scratch);
    ASSERT_GT(truncated.size(), 100000u);
    truncated.resize(truncated.size() / 2);
  }
  // A healthy database that is not a store of ours.
  std::string foreign;
  {
    const std::string scratch = Path("foreign.db");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(scratch.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db, "CREATE TABLE kv(name TEXT, amount INTEGER)", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    foreign = ReadFile(scratch);
  }
  std::string garbage;
  std::mt19937 rng(7);
  for (int i = 0; i < 8192; ++i) garbage.push_back(char(rng()));

  struct Case {
    std::string name;
    std::string bytes;
    std::string wal;  // written beside the file when not empty
  };
  const Case cases[] = {
      {"garbage", garbage, "stale log"},
      {"truncated", truncated, ""},
      {"foreign", foreign, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_directories(Path(c.name));
    const std::string path = Path(c.name + "/progress.db");
    WriteFile(path, c.bytes);
    if (!c.wal.empty()) WriteFile(path + "-wal", c.wal);
    {
      Store store(path);
      EXPECT_EQ(store.movedAsideTo(), path + ".corrupt-1");
      EXPECT_TRUE(store.values().empty());
      store.SetInt("dr_gold", 500);
      ASSERT_TRUE(store.Commit());
    }
    EXPECT_TRUE(ReadFile(path + ".corrupt-1") == c.bytes) << "the moved file lost its bytes";
    if (!c.wal.empty()) {
      EXPECT_EQ(ReadFile(path + ".corrupt-1-wal"), c.wal);
    }
    EXPECT_NE(LogText().find(path + ".corrupt-1"), std::string::npos);
    {
      Store store(path);
      EXPECT_TRUE(store.movedAsideTo().empty());
      EXPECT_EQ(store.GetInt("dr_gold"), 500);
    }

    // Damaged again later: the next free name.
    WriteFile(path, c.bytes);
    EXPECT_EQ(Store(path).movedAsideTo(), path + ".corrupt-2");
    EXPECT_TRUE(ReadFile(path + ".corrupt-2") == c.bytes) << "the moved file lost its bytes";
    EXPECT_TRUE(ReadFile(path + ".corrupt-1") == c.bytes) << "the moved file lost its bytes";
  }
}

TEST_F(StoreTest, KilledWriterLeavesTheValuesOfTheLastWholeCommit) {
  const int delaysUs[] = {0, 300, 1000, 3000, 8000, 20000};
  std::mt19937 rng(std::random_device{}());
  for (int round = 0; round < int(std::size(delaysUs)); ++round) {
    const int delayUs = delaysUs[round] + int(rng() % 1000);
    SCOPED_TRACE("kill after " + std::to_string(delayUs) + " us");
    const std::string path = Path("round" + std::to_string(round) + "/progress.db");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // The game: every frame sets all ten keys to the frame number and commits.
      close(fds[0]);
      Store store(path);
      for (int frame = 1;; ++frame) {
        for (int k = 0; k < 10; ++k) store.SetInt(std::string("k").append(std::to_string(k)), frame);
        if (!store.Commit()) _exit(2);
        if (write(fds[1], &frame, sizeof frame) != sizeof frame) _exit(3);
      }
    }
    close(fds[1]);

    int reported = 0;
    pollfd ready{fds[0], POLLIN, 0};
    const bool started =
        poll(&ready, 1, 60000) > 0 && read(fds[0], &reported, sizeof reported) == sizeof reported;
    if (started) usleep(useconds_t(delayUs));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    for (int frame; read(fds[0], &frame, sizeof frame) == sizeof frame;) reported = frame;
    close(fds[0]);
    ASSERT_TRUE(started) << "the writer never committed a frame";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer status " << status;

    Store store(path);
    EXPECT_TRUE(store.movedAsideTo().empty());
    const int frame = store.GetInt("k0", -1);
    // Every commit that returned is kept; at most the one after it landed too.
    EXPECT_GE(frame, reported);
    EXPECT_LE(frame, reported + 1);
    for (int k = 1; k < 10; ++k) EXPECT_EQ(store.GetInt(std::string("k").append(std::to_string(k)), -1), frame) << k;
  }
}

TEST_F(StoreTest, UnwritableFolderKeepsProgressInMemoryOnly) {
  WriteFile(Path("file"), "not a folder");
  const std::string path = Path("file/saves/progress.db");
  Store store(path);
  store.SetInt("dr_gold", 300);
  store.SetString("dr_time", "5");
  EXPECT_EQ(store.GetInt("dr_gold"), 300);
  EXPECT_FALSE(store.Commit());
  EXPECT_FALSE(store.Commit());
  EXPECT_TRUE(store.dirty());
  EXPECT_EQ(store.GetString("dr_time"), "5");
  EXPECT_TRUE(store.movedAsideTo().empty());
  EXPECT_EQ(ReadFile(Path("file")), "not a folder");
  EXPECT_EQ(CountOf(LogText(), "cannot create the folder"), 1u);
}

TEST_F(StoreTest, EmptyPathKeepsEverythingInMemory) {
  Store store("");
  store.SetInt("dr_gold", 3);
  EXPECT_TRUE(store.dirty());
  EXPECT_TRUE(store.Commit());
  EXPECT_FALSE(store.dirty());
  EXPECT_EQ(store.GetInt("dr_gold"), 3);
  EXPECT_TRUE(Store("").values().empty());
}

}  // namespace
}  // namespace engine
