#pragma once
// Files a test writes: a fresh folder of its own, and the engine's log captured to a file there.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace drelmoor::testing {

// A fresh, empty folder named after the running test and this process, so tests started side by
// side (and the test runs of other checkouts on the machine) never share one.
inline std::string FreshDir() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name =
      std::string(info->test_suite_name()) + "_" + info->name() + "_" + std::to_string(::getpid());
  for (char& c : name)
    if (c == '/') c = '_';
  const auto dir = std::filesystem::temp_directory_path() / "drelmoor_tests" / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

// The whole of a file's bytes ("" when it cannot be read).
inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The engine's log lines written from the moment this is made, to `dir`/engine.log, until it is
// destroyed (the log then goes back to the console, which the test main keeps quiet).
class LogCapture {
 public:
  explicit LogCapture(const std::string& dir) : path_(dir + "/engine.log") {
    engine::SetLogFile(path_);
  }
  ~LogCapture() { engine::SetLogFile(""); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    std::ifstream in(path_);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  // How many lines contain `part`.
  size_t Count(const std::string& part) const {
    size_t n = 0;
    for (const auto& l : lines()) n += l.find(part) != std::string::npos;
    return n;
  }

 private:
  std::string path_;
};

}  // namespace drelmoor::testing
