#include "e2e_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace e2e {
namespace fs = std::filesystem;

std::string FreshDir(const std::string& name) {
  fs::path p = fs::temp_directory_path() / ("drelmoor_e2e_" + name);
  fs::remove_all(p);
  fs::create_directories(p);
  return p.string();
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path) << text;
}

namespace {
std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}
}  // namespace

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

nlohmann::json FirstLaunch() {
  return nlohmann::json::array({{{"until", {{"active", "mapScreen"}}}, {"timeout", 5}},
                                {{"tap", "mapGo"}},
                                {{"until", {{"inactive", "mapScreen"}}}, {"timeout", 5}},
                                {{"until", {{"active", "StartUI"}}}, {"timeout", 5}}});
}

Run Play(const std::string& dir, const nlohmann::json& script, std::vector<std::string> args) {
  const std::string stateFile = dir + "/state.json";
  const std::string errFile = dir + "/stderr.txt";
  fs::remove(stateFile);
  std::string cmd =
      Quote(DRELMOOR_BIN) + " --headless --data-dir " + Quote(dir) + " --state " + Quote(stateFile);
  if (!script.is_null()) {
    WriteFile(dir + "/script.json", script.dump(2));
    cmd += " --script " + Quote(dir + "/script.json");
  }
  for (auto& a : args) cmd += " " + Quote(a);
  cmd += " >/dev/null 2>" + Quote(errFile);
  Run r;
  const int raw = std::system(cmd.c_str());
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.err = ReadAll(errFile);
  const std::string text = ReadAll(stateFile);
  if (!text.empty()) r.state = nlohmann::json::parse(text, nullptr, false);
  return r;
}

int Start(const std::string& dir, const nlohmann::json& script, std::vector<std::string> args) {
  std::vector<std::string> argv = {DRELMOOR_BIN, "--headless", "--data-dir", dir};
  if (!script.is_null()) {
    WriteFile(dir + "/script-bg.json", script.dump(2));
    argv.push_back("--script");
    argv.push_back(dir + "/script-bg.json");
  }
  argv.insert(argv.end(), args.begin(), args.end());
  const std::string errFile = dir + "/stderr-bg.txt";
  const pid_t pid = fork();
  if (pid == 0) {
    if (!std::freopen(errFile.c_str(), "w", stderr) || !std::freopen("/dev/null", "w", stdout))
      _exit(127);
    std::vector<char*> raw;
    for (auto& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    execv(raw[0], raw.data());
    _exit(127);
  }
  return pid;
}

int WaitFor(int pid) {
  int raw = 0;
  if (waitpid(pid, &raw, 0) != pid) return -1;
  if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

bool WaitForFile(const std::string& path, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!fs::exists(path)) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

}  // namespace e2e
