#pragma once
// The balance tool's command line:
//   balance --games N --policy NAME|all --out DIR [--seed S] [--max-runs R] [--jobs J]
//           [--away-every K] [--away-minutes M] [--no-report]

#include <cstdint>
#include <string>
#include <vector>

#include "policy.h"

namespace balance {

struct Options {
  int games = 0;
  std::vector<Policy> policies;
  std::string out;
  uint64_t seed = 1;
  int maxRuns = 400;  // a game that has not reached the bottom of the last map stops here
  int jobs = 1;       // games played side by side, each in a process of its own
  // The absence pattern: after every `awayEvery` runs the player leaves for `awayMinutes`
  // (0 minutes: never away).
  int awayEvery = 5;
  int awayMinutes = 60;
  bool report = true;  // make the charts and report.html after the games
};

struct Parsed {
  bool ok = false;
  bool help = false;
  std::string error;  // names the bad option
  Options options;
};

Parsed ParseOptions(const std::vector<std::string>& args);
const char* Usage();

}  // namespace balance
