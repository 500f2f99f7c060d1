#pragma once
// What the benchmark programs share: the smoke mode that the test command runs them in, fresh
// data folders, and running the game as a child process.

#include <string>
#include <vector>

namespace bench {

// True when DRELMOOR_BENCH_SMOKE is set (and not "0"): every benchmark runs its smallest case
// once, to show that it still completes; its times mean nothing then.
bool Smoke();
// `normal`, or `smallest` in a smoke run.
int Count(int normal, int smallest = 1);

// A new, empty folder under the system's temporary directory, named after `what`; it is removed
// with everything in it when the program exits.
std::string FreshDir(const std::string& what);

// Runs `args` (args[0] a path) to its end; false when it could not start or did not exit with 0.
// With `quiet` its standard output and error go to /dev/null.
bool RunProcess(const std::vector<std::string>& args, bool quiet = false);

// Whether a display is there for the window cases (DISPLAY or WAYLAND_DISPLAY is set and not empty).
bool HasDisplay();

}  // namespace bench
