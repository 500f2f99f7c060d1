/*
 * Checks that a folder lock has one holder at a time, first inside one process and then against a
 * forked child. Acquire yields a holder or nothing, and on refusal sets the reason and the in-use
 * flag. The lock ends with its holder object or with the process that owns it.
 */
#include "engine/platform/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(FolderLockTest, OneHolderAtATimeUntilItLetsGoOrItsProcessDies) {
  std::string pattern = (fs::temp_directory_path() / "drelmoor-lock-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::string dir = pattern;
  std::string why;
  bool inUse = true;
  {
    auto first = FolderLock::Acquire(dir, why, inUse);
    ASSERT_TRUE(first) << why;
    EXPECT_FALSE(inUse);
    EXPECT_FALSE(FolderLock::Acquire(dir, why, inUse));
    EXPECT_TRUE(inUse);
    EXPECT_NE(why.find("in use by another copy"), std::string::npos) << why;
  }
  // Released with its holder.
  EXPECT_TRUE(FolderLock::Acquire(dir, why, inUse)) << why;

  // A holder killed outright leaves the folder free.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    std::string childWhy;
    bool childInUse;
    auto held = FolderLock::Acquire(dir, childWhy, childInUse);
    const char ok = held ? 1 : 0;
    // The byte tells the parent that the lock is held, so its own attempt cannot come too early;
    // pause then keeps the holder alive.
    if (write(ready[1], &ok, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, 1);
  EXPECT_FALSE(FolderLock::Acquire(dir, why, inUse));
  EXPECT_TRUE(inUse);
  // SIGKILL lets no destructor run in the child, and waitpid makes sure the process has ended
  // before the folder is tried again.
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  EXPECT_TRUE(FolderLock::Acquire(dir, why, inUse)) << why;
  close(ready[0]);
  close(ready[1]);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
