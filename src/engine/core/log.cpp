#include "engine/core/log.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <set>

namespace engine {
namespace {
std::mutex gMutex;
std::ofstream gFile;
bool gQuiet = false;
std::set<std::string, std::less<>> gOnce;
}  // namespace

void Log(std::string_view line) {
  std::lock_guard lock(gMutex);
  if (!gQuiet) std::fprintf(stderr, "[drelmoor] %.*s\n", int(line.size()), line.data());
  if (gFile.is_open()) {
    gFile << line << '\n';
    gFile.flush();
  }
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
  if (gFile.is_open()) gFile.close();
  gFile.open(path, std::ios::app);
}

void SetLogQuiet(bool quiet) {
  std::lock_guard lock(gMutex);
  gQuiet = quiet;
}

}  // namespace engine
