// Frame time per screen in a phone-sized window: the game plays a fresh game's first run in a
// 1080x1920 window (under Xvfb that is Mesa's software GL, a stand-in for a phone's fill rate)
// with its frame-time log on (`--set debug.frameStats=true`), and the benchmark reads back, per
// screen, the median and 99th-percentile frame time (ms) the game measured: map, start, meter,
// descent, digging, ending, result and finish (meter and ending last a few frames at most and may
// have none; the others must). The target is a median within 16.7 ms and a p99
// within 33 ms on every screen. The process's first frame is the launch's (pictures decoded,
// textures made, the first present), so it is reported on a line of its own, and the map screen,
// where the game opens, is held for a second so its figures are its own frames'. Needs a display
// as tall as the window:
//   xvfb-run -a -s "-screen 0 1080x1920x24" build/bench/bench_screens
// In a smoke run (DRELMOOR_BENCH_SMOKE=1) it plays the same run once, in a small window, when
// there is a display.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "all_discovered.h"
#include "bench_support.h"

namespace {

// The window: a phone's pixels, or a sixteenth of them when only completion is checked.
const std::string kWindow = bench::Smoke() ? "270x480" : "1080x1920";

const char* const kScreens[] = {"map",    "start",  "meter",  "descent",
                                "digging", "ending", "result", "finish"};
bool Required(const std::string& screen) {
  return screen != "meter" && screen != "ending";
}

// A fresh game with every find discovered (no discovery popups): a second on the map screen and
// its play button, the start button, six digs by tap and the rest by auto-dig, the finish panel
// and its continue, back on the start screen. Waits count frames of 1/60 s.
std::string Script() {
  std::string s = R"([{"until": {"active": "mapScreen"}, "timeout": 20}, {"wait": 1.0},
      {"tap": "mapGo"},
      {"until": {"active": "StartUI"}, "timeout": 20}, {"wait": 1.0}, {"tap": "startBtn"},
      {"until": {"active": "autoDig"}, "timeout": 60}, {"wait": 0.5})";
  for (int i = 0; i < 6; ++i)
    s += std::string(R"(, {"tap": [)") + (i % 2 ? "810" : "270") + R"(, 960]}, {"wait": 0.6})";
  s += R"(, {"tap": "autoDig"}, {"until": {"active": "finishPanel"}, "timeout": 120}, {"wait": 1.5},
      {"tap": "overNormal"}, {"until": {"active": "StartUI"}, "timeout": 20}, {"wait": 0.5}])";
  return s;
}

void BM_ScreenFrames(benchmark::State& state) {
  if (!bench::HasDisplay()) return state.SkipWithError("no display (run under xvfb-run)");
  const std::string root = bench::FreshDir("bench_screens");
  const std::string script = root + "/run.json", stateFile = root + "/state.json";
  std::ofstream(script) << Script();
  const std::string preset = root + "/preset.json";
  std::ofstream(preset) << bench::AllDiscoveredPreset();
  std::map<std::string, std::vector<double>> medians, p99s;
  std::vector<double> launches;
  for (auto _ : state) {
    const std::string data = bench::FreshDir("bench_screens_data");
    const std::vector<std::string> args = {DRELMOOR_BIN,   "--size",     kWindow,
                                           "--seed",       "1",          "--data-dir",
                                           data,           "--script",   script,
                                           "--state",      stateFile,    "--set",
                                           "debug.frameStats=true",      "--set",
                                           "ads.interstitialReady=never", "--preset",
                                           preset};
    if (!bench::RunProcess(args, true))
      return state.SkipWithError("the scripted run did not reach its end");
    std::ifstream in(stateFile);
    const nlohmann::json end = nlohmann::json::parse(in, nullptr, false);
    if (!end.is_object() || !end.contains("frameStats"))
      return state.SkipWithError("the game wrote no frame times");
    const nlohmann::json& launch = end["frameStats"].value("launch", nlohmann::json());
    if (!launch.is_object()) return state.SkipWithError("no launch frame in the frame times");
    launches.push_back(launch.value("worst", 0.0));
    for (const char* screen : kScreens) {
      const nlohmann::json& f = end["frameStats"].value(screen, nlohmann::json());
      if (!f.is_object() && !Required(screen)) continue;
      if (!f.is_object()) {
        const std::string why = std::string("no frames on the ") + screen + " screen";
        return state.SkipWithError(why.c_str());
      }
      medians[screen].push_back(f.value("median", 0.0));
      p99s[screen].push_back(f.value("p99", 0.0));
    }
  }
  // The middle play's figures, screen by screen.
  auto middle = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  std::printf("frame time per screen, ms (middle of %zu plays):\n  %-8s %7s %7s\n",
              medians["map"].size(), "screen", "median", "p99");
  std::printf("  %-8s %7.2f          (the first frame, a start-up figure)\n", "launch",
              middle(launches));
  state.counters["launch_ms"] = middle(launches);
  for (const char* screen : kScreens) {
    if (medians[screen].empty()) {
      std::printf("  %-8s       -       -  (no frames)\n", screen);
      continue;
    }
    const double m = middle(medians[screen]), p = middle(p99s[screen]);
    std::printf("  %-8s %7.2f %7.2f%s\n", screen, m, p,
                m > 16.7 || p > 33 ? "  (over 16.7 / 33)" : "");
    state.counters[std::string(screen) + "_median"] = m;
    state.counters[std::string(screen) + "_p99"] = p;
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Without a display a smoke run leaves the window case out; otherwise it fails with a message.
  if (bench::HasDisplay() || !bench::Smoke())
    benchmark::RegisterBenchmark("BM_ScreenFrames", BM_ScreenFrames)
        ->Iterations(bench::Count(3))
        ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
