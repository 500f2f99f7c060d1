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

// Writes `dir`/preset.json with `keys` and the discovery mark of every kind of find, and gives
// the arguments that load it: runs that are about something else skip the discovery popups.
std::vector<std::string> AllDiscovered(const std::string& dir,
                                       nlohmann::json keys = nlohmann::json::object());

// Runs `drelmoor --headless --data-dir dir --state <file> args...` with `script` (a JSON array,
// written to a file) when it is not empty.
Run Play(const std::string& dir, const nlohmann::json& script, std::vector<std::string> args = {});

}  // namespace e2e
