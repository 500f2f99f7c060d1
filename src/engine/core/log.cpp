#include "engine/core/log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>

namespace engine {
namespace {

std::mutex gMutex;
// A plain stdio stream: it keeps working when the process is out of file descriptors, where the
// sanitizers' checks of a C++ stream's calls would themselves fail.
std::FILE* gFile = nullptr;
std::string gPath;
uintmax_t gFileBytes = 0;
bool gQuiet = false;
bool gVerbose = false;
std::set<std::string, std::less<>> gOnce;

const char* Name(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "DEBUG";
    case LogLevel::Info:
      return "INFO ";
    case LogLevel::Warning:
      return "WARN ";
    case LogLevel::Error:
      return "ERROR";
  }
  return "INFO ";
}

// The wall clock in UTC, to the millisecond: the log is read by people, not by the game.
std::string Stamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&t, &utc);
  char day[32];
  std::strftime(day, sizeof day, "%Y-%m-%dT%H:%M:%S", &utc);
  char millis[8];
  std::snprintf(millis, sizeof millis, ".%03dZ", int(ms));
  return std::string(day) + millis;
}

// Opens the log file for appending, first moving a full one aside to `path`.1. Holds gMutex.
void OpenFile() {
  if (gFile) std::fclose(gFile);
  gFile = nullptr;
  if (gPath.empty()) return;
  std::error_code ec;
  uintmax_t size = std::filesystem::file_size(gPath, ec);
  if (ec) size = 0;
  if (size >= kMaxLogFileBytes) {
    std::filesystem::rename(gPath, gPath + ".1", ec);
    // A file that cannot be moved aside is started afresh rather than left to grow.
    if (ec) std::filesystem::remove(gPath, ec);
    size = 0;
  }
  gFile = std::fopen(gPath.c_str(), "a");
  gFileBytes = size;
}

}  // namespace

void Log(LogLevel level, std::string_view line) {
  std::lock_guard lock(gMutex);
  if (level == LogLevel::Debug && !gVerbose) return;
  if (!gQuiet) {
    if (level == LogLevel::Info)
      std::fprintf(stderr, "[drelmoor] %.*s\n", int(line.size()), line.data());
    else
      std::fprintf(stderr, "[drelmoor] %s: %.*s\n", level == LogLevel::Debug ? "debug"
                                                    : level == LogLevel::Warning ? "warning"
                                                                                 : "error",
                   int(line.size()), line.data());
  }
  if (!gFile) return;
  const std::string stamped = Stamp() + " " + Name(level) + " ";
  std::fputs(stamped.c_str(), gFile);
  std::fwrite(line.data(), 1, line.size(), gFile);
  std::fputc('\n', gFile);
  std::fflush(gFile);
  gFileBytes += stamped.size() + line.size() + 1;
  if (gFileBytes >= kMaxLogFileBytes) OpenFile();
}

void Log(std::string_view line) {
  Log(LogLevel::Info, line);
}

void LogOnce(std::string_view key, std::string_view line) {
  {
    std::lock_guard lock(gMutex);
    if (gOnce.count(key)) return;
    gOnce.emplace(key);
  }
  Log(line);
}

void SetLogFile(const std::string& path) {
  std::lock_guard lock(gMutex);
  gPath = path;
  OpenFile();
}

void SetLogQuiet(bool quiet) {
  std::lock_guard lock(gMutex);
  gQuiet = quiet;
}

void SetLogVerbose(bool verbose) {
  std::lock_guard lock(gMutex);
  gVerbose = verbose;
}

bool LogVerbose() {
  std::lock_guard lock(gMutex);
  return gVerbose;
}

}  // namespace engine
