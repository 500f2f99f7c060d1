// Start-up to the first presented frame, as whole processes: the game with `--frames 1` beside
// a bare SDL program that presents one cleared frame, headless and (when a display is there) in
// a window. Run under Xvfb for the window case:
//   xvfb-run -a build/bench/bench_startup

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs `argv` to its end; false when it could not run or failed.
bool RunProcess(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string DataDir() {
  static const std::string dir = [] {
    auto p = std::filesystem::temp_directory_path() / "drelmoor_bench_startup";
    std::filesystem::create_directories(p);
    return p.string();
  }();
  return dir;
}

void TimeProcess(benchmark::State& state, const std::vector<std::string>& args) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!RunProcess(args)) {
      state.SkipWithError(("cannot run " + args[0]).c_str());
      return;
    }
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

bool HasDisplay() {
  return std::getenv("DISPLAY") != nullptr;
}

void GameHeadless(benchmark::State& s) {
  TimeProcess(s, {DRELMOOR_BIN, "--headless", "--frames", "1", "--data-dir", DataDir()});
}
void BareHeadless(benchmark::State& s) {
  TimeProcess(s, {BARE_START_BIN, "--headless"});
}
void GameWindow(benchmark::State& s) {
  if (!HasDisplay()) return s.SkipWithError("no display (run under xvfb-run)");
  TimeProcess(s, {DRELMOOR_BIN, "--frames", "1", "--data-dir", DataDir()});
}
void BareWindow(benchmark::State& s) {
  if (!HasDisplay()) return s.SkipWithError("no display (run under xvfb-run)");
  TimeProcess(s, {BARE_START_BIN});
}

BENCHMARK(GameHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BareHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(GameWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
