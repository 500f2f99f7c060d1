// Ten whole runs, headless, timed as whole processes: start button, fifteen taps to the last dig,
// the result screen and its replay of the finds, the finish panel, the continue that books the
// gold and the start screen again. The frame time is 0.05 s (the game clamps its frame time at
// 0.1 s); every process starts from an empty data folder. Ten processes of one run each, and
// one process of ten runs.
//   build/bench/bench_runs

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 10;
constexpr int kStartingGold = 200;

// Runs `args` to its end with its output discarded; false when it could not run or failed.
bool RunProcess(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid;
  const bool spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&quiet);
  if (!spawned) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The gold balance a run left in its state file, or -1 when there is none.
int GoldAfter(const std::string& stateFile) {
  std::ifstream in(stateFile);
  const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
  if (!state.is_object() || !state.contains("game")) return -1;
  const nlohmann::json& gold = state["game"].value("gold", nlohmann::json());
  return gold.is_number_integer() ? gold.get<int>() : -1;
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

// A script of `runs` runs back to back.
std::string Script(int runs) {
  std::string s = "[";
  for (int run = 0; run < runs; ++run) s += RunSteps() + ", ";
  return s + R"({"until": {"active": "StartUI"}, "timeout": 10}])";
}

// Plays `script` in a fresh data folder, `times` times, and records the whole-process time of
// all of them.
void Play(benchmark::State& state, int runs, int times) {
  const fs::path root = fs::temp_directory_path() / "drelmoor_bench_runs";
  fs::create_directories(root);
  const std::string script = (root / ("runs" + std::to_string(runs) + ".json")).string();
  std::ofstream(script) << Script(runs);
  const std::string data = (root / "data").string();
  const std::string stateFile = (root / "state.json").string();
  // The script closes neither the first launch's map screen (the preset marks it shown) nor an
  // interstitial advert (none is ever ready).
  const std::string preset = (root / "preset.json").string();
  std::ofstream(preset) << R"({"dr_firstMap": 0})";
  // With this seed the first run eats finds, so the continue books gold.
  const std::vector<std::string> args = {
      DRELMOOR_BIN, "--headless", "--seed",   "1",       "--dt",  "0.05",
      "--data-dir", data,         "--script", script,    "--state", stateFile,
      "--preset",   preset,       "--set",    "ads.interstitialReady=never"};
  for (auto _ : state) {
    double seconds = 0;
    for (int i = 0; i < times; ++i) {
      fs::remove_all(data);
      fs::create_directories(data);
      fs::remove(stateFile);
      const auto start = std::chrono::steady_clock::now();
      if (!RunProcess(args)) return state.SkipWithError("a scripted run did not reach its end");
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (GoldAfter(stateFile) <= kStartingGold)
        return state.SkipWithError("the runs ended without booking gold");
    }
    state.SetIterationTime(seconds);
    state.counters["per_run_ms"] = seconds * 1000 / kRuns;
  }
}

// Ten processes, each a fresh game's first run: start-up included in every run.
void TenWholeRuns(benchmark::State& state) {
  Play(state, 1, kRuns);
}

// One process playing ten runs back to back: start-up paid once.
void TenRunsInOneProcess(benchmark::State& state) {
  Play(state, kRuns, 1);
}

BENCHMARK(TenWholeRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(TenRunsInOneProcess)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
