/*
 * Temporary folders, child processes and environment checks for the benchmark programs. Each
 * folder made is noted in one process-wide list, and an exit handler walks that list to delete
 * them. A child is waited for before RunProcess returns, so timing the call covers the child's
 * whole life.
 */
#include "bench_support.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

extern char** environ;

namespace bench {
namespace fs = std::filesystem;

bool Smoke() {
  const char* v = std::getenv("DRELMOOR_BENCH_SMOKE");
  return v && *v && std::strcmp(v, "0") != 0;
}

int Count(int normal, int smallest) {
  return Smoke() ? smallest : normal;
}

namespace {
// Allocated once and not freed, so the exit handler can still read it whatever the order of static
// destruction.
std::vector<std::string>& MadeDirs() {
  static auto* dirs = new std::vector<std::string>;
  return *dirs;
}
void RemoveMadeDirs() {
  std::error_code ec;
  for (const std::string& d : MadeDirs()) fs::remove_all(d, ec);
}
}  // namespace

std::string FreshDir(const std::string& what) {
  // mkdtemp replaces the six X's in place, so this string becomes the real path.
  std::string pattern = (fs::temp_directory_path() / ("drelmoor_" + what + "_XXXXXX")).string();
  if (!mkdtemp(pattern.data())) {
    // Without a folder of its own the benchmark cannot be trusted to start from nothing.
    std::perror("bench: cannot make a temporary folder");
    std::exit(2);
  }
  static std::once_flag cleanup;
  std::call_once(cleanup, [] { std::atexit(RemoveMadeDirs); });
  MadeDirs().push_back(pattern);
  return pattern;
}

bool RunProcess(const std::vector<std::string>& args, bool quiet) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (quiet) {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid;
  // posix_spawn does not search PATH, so argv[0] has to be a path.
  const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (!spawned) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  // A child ended by a signal counts as a failure too.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(name); v && *v) return true;
  return false;
}

}  // namespace bench
