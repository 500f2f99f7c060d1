// Ten whole runs, headless, timed as whole processes: start button, fifteen taps to the last dig,
// the result screen and its replay of the finds, the finish panel, the continue that books the
// gold and the start screen again. The frame time is 0.05 s (the game clamps its frame time at
// 0.1 s); every process starts from an empty data folder, so it first keeps the first map on the
// map screen a fresh game opens with. Interstitial adverts are off (the script does not close
// them). Ten processes of one run each, and one process of ten runs.
//   build/bench/bench_runs
// In a smoke run (DRELMOOR_BENCH_SMOKE=1) one process plays one run and one process two.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "all_discovered.h"
#include "bench_support.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStartingGold = 200;

// What a scripted process left in its state file: the gold balance and the screen on top.
struct End {
  int gold = -1;
  std::string screen;
};

End EndOf(const std::string& stateFile) {
  std::ifstream in(stateFile);
  const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
  End end;
  if (!state.is_object()) return end;
  if (state.contains("game") && state["game"].is_object()) {
    const nlohmann::json gold = state["game"].value("gold", nlohmann::json());
    if (gold.is_number_integer()) end.gold = gold.get<int>();
  }
  if (state.contains("screen") && state["screen"].is_string()) end.screen = state["screen"];
  return end;
}

// A fresh game opens the map screen over the start screen; its play button keeps the first map.
std::string FirstLaunchSteps() {
  return R"({"until": {"active": "mapScreen"}, "timeout": 10}, {"tap": "mapGo"},
      {"until": {"inactive": "mapScreen"}, "timeout": 10}, )";
}

// The steps of one run, from the start screen to the continue on the finish panel and back on
// the start screen. Waits that the game can signal are waits for its objects; the fixed waits
// give the miner's tap handler its 0.2 s after the auto-dig button shows, the miner time to come
// to rest after each dig and the finish panel time to land (0.8 s). A step that times out makes
// the process fail, so a run that does not reach its end is an error, not a fast figure.
std::string RunSteps() {
  std::string s = R"({"until": {"active": "StartUI"}, "timeout": 10}, {"frames": 5},
      {"tap": "startBtn"}, {"until": {"active": "autoDig"}, "timeout": 30}, {"wait": 0.5})";
  for (int i = 0; i < 15; ++i)
    s += std::string(R"(, {"tap": [)") + (i % 2 ? "810" : "270") + R"(, 960]}, {"wait": 1.0})";
  s += R"(, {"until": {"active": "finishPanel"}, "timeout": 60}, {"wait": 1.0},
      {"tap": "overNormal"})";
  return s;
}

// A fresh game's script of `runs` runs back to back.
std::string Script(int runs) {
  std::string s = "[";
  s += FirstLaunchSteps();
  for (int run = 0; run < runs; ++run) s += RunSteps() + ", ";
  return s + R"({"until": {"active": "StartUI"}, "timeout": 10}])";
}

// Plays a script of `runs` runs in `times` processes, each in a fresh data folder, and records
// the whole-process time of all of them.
void Play(benchmark::State& state, int runs, int times) {
  const std::string root = bench::FreshDir("bench_runs");
  const std::string script = root + "/runs.json";
  std::ofstream(script) << Script(runs);
  const std::string preset = root + "/preset.json";
  std::ofstream(preset) << bench::AllDiscoveredPreset();
  const std::string stateFile = root + "/state.json";
  // With this seed the first run eats finds, so the continue books gold.
  for (auto _ : state) {
    double seconds = 0;
    for (int i = 0; i < times; ++i) {
      const std::string data = bench::FreshDir("bench_runs_data");
      fs::remove(stateFile);
      const std::vector<std::string> args = {
          DRELMOOR_BIN, "--headless", "--seed",    "1",        "--dt",
          "0.05",       "--data-dir", data,        "--script", script,
          "--state",    stateFile,    "--set",     "ads.interstitialReady=never",
          "--preset",   preset};
      const auto start = std::chrono::steady_clock::now();
      if (!bench::RunProcess(args, true))
        return state.SkipWithError("a scripted run did not reach its end");
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      const End end = EndOf(stateFile);
      if (end.gold <= kStartingGold) return state.SkipWithError("the runs booked no gold");
      if (end.screen != "start")
        return state.SkipWithError("the runs did not end on the start screen");
      fs::remove_all(data);
    }
    state.SetIterationTime(seconds);
    state.counters["per_run_ms"] = seconds * 1000 / (runs * times);
  }
}

// Processes that each play a fresh game's first run: start-up included in every run.
void TenWholeRuns(benchmark::State& state) {
  Play(state, 1, bench::Count(10));
}

// One process playing runs back to back: start-up paid once.
void TenRunsInOneProcess(benchmark::State& state) {
  Play(state, bench::Count(10, 2), 1);
}

BENCHMARK(TenWholeRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(bench::Count(3));
BENCHMARK(TenRunsInOneProcess)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(bench::Count(3));

}  // namespace

BENCHMARK_MAIN();
