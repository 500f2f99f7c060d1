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

// A fresh, empty folder for one test.
std::string FreshDir(const std::string& name);
void WriteFile(const std::string& path, const std::string& text);
// The steps a player takes on a fresh game's first screen: the map screen opens over the start
// screen, the player keeps the first map with the play button and the start screen waits.
nlohmann::json FirstLaunch();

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

}  // namespace e2e
