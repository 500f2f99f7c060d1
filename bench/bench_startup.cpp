// Start-up as whole processes, the game beside the bare SDL program (bare_start) in the same run:
//
//   Game/BareHeadless     `--frames 1` headless: start, one frame, exit.
//   Game/BareWindow       `--frames 1` in a window: start, one presented frame, exit.
//   Game/BareFirstFrame   launch to the first drawn frame of the window, watched on the X display
//                         (the time a player waits to see something); the process is closed
//                         afterwards, outside the time.
//
// Each game case has a fresh data folder of its own with one untimed launch first, so the timed
// launches are those of a returning player. After the runs the game/bare ratio of each case is
// printed (of the medians). The window cases need a display:
//   xvfb-run -a -s "-screen 0 1080x1920x24" build/bench/bench_startup
// In a smoke run (DRELMOOR_BENCH_SMOKE=1) each case runs once, the window cases only with a
// display.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench_support.h"
#include "first_frame.h"

namespace {

constexpr double kFirstFrameTimeout = 30;

// A fresh data folder that the game has been started in once.
std::string WarmDataDir(const std::string& what) {
  const std::string dir = bench::FreshDir("bench_startup_" + what);
  bench::RunProcess({DRELMOOR_BIN, "--headless", "--frames", "1", "--data-dir", dir}, true);
  return dir;
}

void TimeProcess(benchmark::State& state, const std::vector<std::string>& args) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!bench::RunProcess(args)) {
      state.SkipWithError(("cannot run " + args[0]).c_str());
      return;
    }
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

void TimeFirstFrame(benchmark::State& state, const std::vector<std::string>& args) {
  for (auto _ : state) {
    std::string why;
    const auto seconds = bench::SecondsToFirstFrame(args, kFirstFrameTimeout, why);
    if (!seconds) return state.SkipWithError(why.c_str());
    state.SetIterationTime(*seconds);
  }
}

void GameHeadless(benchmark::State& s) {
  TimeProcess(s, {DRELMOOR_BIN, "--headless", "--frames", "1", "--data-dir",
                  WarmDataDir("headless")});
}
void BareHeadless(benchmark::State& s) {
  TimeProcess(s, {BARE_START_BIN, "--headless"});
}
bool NeedDisplay(benchmark::State& s) {
  if (bench::HasDisplay()) return true;
  s.SkipWithError("no display (run under xvfb-run)");
  return false;
}

void GameWindow(benchmark::State& s) {
  if (!NeedDisplay(s)) return;
  TimeProcess(s, {DRELMOOR_BIN, "--frames", "1", "--data-dir", WarmDataDir("window")});
}
void BareWindow(benchmark::State& s) {
  if (!NeedDisplay(s)) return;
  TimeProcess(s, {BARE_START_BIN});
}
void GameFirstFrame(benchmark::State& s) {
  if (!NeedDisplay(s)) return;
  TimeFirstFrame(s, {DRELMOOR_BIN, "--data-dir", WarmDataDir("first_frame")});
}
void BareFirstFrame(benchmark::State& s) {
  if (!NeedDisplay(s)) return;
  TimeFirstFrame(s, {BARE_START_BIN, "--stay"});
}

// Prints the game/bare ratio of each case after the runs.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      if (r.run_type == Run::RT_Iteration || r.aggregate_name == "median")
        times_[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const char* c : {"Headless", "Window", "FirstFrame"}) {
      const double g = Find(std::string("Game") + c), b = Find(std::string("Bare") + c);
      if (g < 0 || b <= 0)
        std::printf("%-10s ratio: not measured\n", c);
      else
        std::printf("%-10s game %.1f ms, bare %.1f ms, ratio %.2f\n", c, g, b, g / b);
    }
  }

 private:
  double Find(const std::string& name) const {
    auto it = times_.find(name);
    return it == times_.end() ? -1 : it->second;
  }
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const int iterations = bench::Count(10);
  const int repetitions = bench::Count(3);
  auto add = [&](const char* name, void (*fn)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, fn)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iterations)
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly(repetitions > 1);
  };
  add("GameHeadless", GameHeadless);
  add("BareHeadless", BareHeadless);
  // Without a display the window cases are left out of a smoke run and fail with a message
  // otherwise.
  if (bench::HasDisplay() || !bench::Smoke()) {
    add("GameWindow", GameWindow);
    add("BareWindow", BareWindow);
    add("GameFirstFrame", GameFirstFrame);
    add("BareFirstFrame", BareFirstFrame);
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
