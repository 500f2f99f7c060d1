// A soak: 1,000 scripted runs back to back in one process, headless, with the process's resident
// memory read as it passes runs 100, 200, ... 1000. After warm-up the memory must stay flat:
// every run leaves the world, the scene and the pools as it found them.
//   build/bench/bench_soak            (about a run per half second; DRELMOOR_SOAK_RUNS=N to shorten)
//
// The counters are the resident memory in MB at each checkpoint and the growth from run 400 to
// the last run.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/setup/progress/keys.h"
#include "game/setup/tables/item_config.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kCheckEvery = 100;

int Runs() {
  const char* text = std::getenv("DRELMOOR_SOAK_RUNS");
  const int runs = text ? std::atoi(text) : 1000;
  return runs >= kCheckEvery ? runs - runs % kCheckEvery : kCheckEvery;
}

// One run from the start screen to the continue on the finish panel (as in bench_runs).
std::string RunSteps() {
  std::string s = R"({"until": {"active": "StartUI"}, "timeout": 10}, {"frames": 5},
      {"tap": "startBtn"}, {"until": {"active": "autoDig"}, "timeout": 30}, {"wait": 0.5})";
  for (int i = 0; i < 15; ++i)
    s += std::string(R"(, {"tap": [)") + (i % 2 ? "810" : "270") + R"(, 960]}, {"wait": 1.0})";
  s += R"(, {"until": {"active": "finishPanel"}, "timeout": 60}, {"wait": 1.0},
      {"tap": "overNormal"})";
  return s;
}

// Store keys that mark the first map's screen shown and every kind of find discovered.
std::string Preset() {
  nlohmann::json keys = {{drelmoor::Keys::FirstMap(), 0}};
  const drelmoor::ItemConfig finds;
  for (int kind = 0; kind < static_cast<int>(finds.values.size()); ++kind)
    keys[drelmoor::Keys::Disover(static_cast<drelmoor::ItemType>(kind))] = 0;
  return keys.dump();
}

// Resident memory of `pid` in MB, or -1.
double ResidentMb(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  }
  return -1;
}

void ThousandRunsInOneProcess(benchmark::State& state) {
  const int runs = Runs();
  const fs::path root = fs::temp_directory_path() / "drelmoor_bench_soak";
  for (auto _ : state) {
    fs::remove_all(root);
    fs::create_directories(root / "data");
    // A checkpoint after every hundredth run: a state file whose appearance the bench waits for.
    std::ostringstream script;
    script << "[";
    for (int run = 1; run <= runs; ++run) {
      script << RunSteps() << ", ";
      if (run % kCheckEvery == 0) {
        script << R"({"until": {"active": "StartUI"}, "timeout": 10}, {"state": ")"
               << (root / ("run" + std::to_string(run) + ".json")).string() << R"("}, )";
      }
    }
    script << R"({"frames": 1}])";
    const std::string scriptFile = (root / "soak.json").string();
    std::ofstream(scriptFile) << script.str();

    // No first-launch map screen, no discovery popups and no interstitial: the script closes
    // none of them.
    const std::string preset = (root / "preset.json").string();
    std::ofstream(preset) << Preset();
    std::vector<std::string> args = {
        DRELMOOR_BIN, "--headless", "--seed",   "1",        "--dt",     "0.05",
        "--data-dir", (root / "data").string(), "--script", scriptFile, "--preset",
        preset,       "--set",      "ads.interstitialReady=never"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, (root / "stderr.txt").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid;
    const auto start = std::chrono::steady_clock::now();
    const bool spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    if (!spawned) return state.SkipWithError("the game could not be started");

    std::vector<double> mb;
    int status = 0;
    bool ended = false;
    for (int run = kCheckEvery; run <= runs && !ended;) {
      if (fs::exists(root / ("run" + std::to_string(run) + ".json"))) {
        mb.push_back(ResidentMb(pid));
        state.counters["mb_at_" + std::to_string(run)] = mb.back();
        run += kCheckEvery;
        continue;
      }
      ended = waitpid(pid, &status, WNOHANG) == pid;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!ended) waitpid(pid, &status, 0);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || int(mb.size()) != runs / kCheckEvery)
      return state.SkipWithError("the soak did not reach its end (see drelmoor_bench_soak)");
    state.counters["runs"] = runs;
    state.counters["per_run_ms"] = seconds * 1000 / runs;
    const size_t warm = std::min(mb.size() - 1, size_t(400 / kCheckEvery - 1));
    state.counters["mb_growth_after_warmup"] = mb.back() - mb[warm];
  }
}

BENCHMARK(ThousandRunsInOneProcess)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
