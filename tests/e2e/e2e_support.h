#pragma once
// Runs the game program headless in a data folder of its own and reads back what it left.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace e2e {

struct Run {
  int status = -1;
  std::string err;       // what the program wrote on stderr
  nlohmann::json state;  // the state written at exit (null when none)
};

// A fresh, empty folder for one test, of this process alone.
std::string FreshDir(const std::string& name);
void WriteFile(const std::string& path, const std::string& text);
// The JSON in `path` (discarded when it is missing or does not parse).
nlohmann::json ReadJson(const std::string& path);
// Adds the steps of the array `more` to the array `steps`.
void Append(nlohmann::json& steps, const nlohmann::json& more);
// `steps` with the steps of the array `more` after them.
nlohmann::json Then(nlohmann::json steps, const nlohmann::json& more);
// The steps a player takes on a fresh game's first screen: the map screen opens over the start
// screen, the player keeps the first map with the play button and the start screen waits.
nlohmann::json FirstLaunch();

// Writes `dir`/preset.json with `keys` and the discovery mark of every kind of find, and gives
// the arguments that load it: runs that are about something else skip the discovery popups.
std::vector<std::string> AllDiscovered(const std::string& dir,
                                       nlohmann::json keys = nlohmann::json::object());

// Runs `drelmoor --headless --data-dir dir --state <file> args...` with `script` (a JSON array,
// written to a file) when it is not empty.
Run Play(const std::string& dir, const nlohmann::json& script, std::vector<std::string> args = {});

// Starts the same command in the background (stderr to `dir`/stderr-bg.txt) and returns its
// process id, or -1.
int Start(const std::string& dir, const nlohmann::json& script, std::vector<std::string> args = {});
// Waits for a process from Start: its exit status, or 128 + the signal that ended it.
int WaitFor(int pid);
// Waits up to `seconds` for `path` to exist.
bool WaitForFile(const std::string& path, double seconds);
std::string ReadAll(const std::string& path);

// The reward server `drelmoor-rewards` on a free loopback port, started with the tables in
// `tables` and its database in `dir`; stopped (SIGTERM, then waited for) when the object goes.
class RewardServer {
 public:
  RewardServer(const std::string& dir, const nlohmann::json& tables);
  ~RewardServer();
  RewardServer(const RewardServer&) = delete;
  RewardServer& operator=(const RewardServer&) = delete;
  // False when it did not start; `error` says why.
  bool running() const { return port_ > 0; }
  const std::string& error() const { return error_; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  void Stop();

 private:
  int pid_ = -1;
  int port_ = 0;
  std::string error_;
};

}  // namespace e2e
