// The card rewards' requests against the frame: the same digging frames of a run on the first
// map, timed with none and with ten requests in flight to a reward server on loopback that
// answers after five seconds; and a bonus attempt against a server that never answers.
//
//   BM_DiggingFrame/N       N requests in flight while 200 digging frames are timed one by one,
//                           each benchmark on a fresh run played the same way (same seed). The
//                           time is the mean wall time of a frame; the counters give the median
//                           and slowest frame (wall, µs) and the requests still in flight at the
//                           end (all N: none was answered while the frames were timed).
//   BM_SilentServerAttempt  a status request to a server that accepts and never answers, frames
//                           running meanwhile: the seconds until the attempt ended (the
//                           whole-request timeout) and the slowest frame meanwhile.
//
// A smoke run (DRELMOOR_BENCH_SMOKE=1) times ten frames and gives up on the silent server after
// one second instead of the game's ten.
//
// Run from a Release build:  build/bench/bench_cards

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "bench_support.h"
#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/http_helper.h"
#include "engine/platform/store.h"
#include "framework/debug_log.h"
#include "framework/runner.h"
#include "framework/ui_entity.h"
#include "framework/world.h"
#include "game/digsite/dig_count.h"
#include "game/digsite/energy.h"
#include "game/run/start/meter_tip.h"
#include "support/loopback_server.h"
#include "toolkit/scene/btn_on_tap.h"
#include "toolkit/touch/toucher.h"

namespace drelmoor {
namespace {

constexpr float kDt = 1.0f / 60;
const int kFrames = bench::Count(200, 10);
constexpr int kPatience = 60 * 600;
constexpr double kAnswerAfter = 5;

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(p * (v.size() - 1) + 0.5))];
}

// A reward server on loopback that holds every answer for `seconds` (or for ever).
class SlowServer {
 public:
  explicit SlowServer(double seconds) {
    auto& s = peer_.server();
    s.new_task_queue = [] { return new httplib::ThreadPool(16); };
    s.Get(R"(/v3/package/(.+))", [this, seconds](const httplib::Request&, httplib::Response& a) {
      const double until = WallSeconds() + seconds;
      while (!peer_.stopping() && WallSeconds() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      a.set_content(R"({"code": 1, "is_open": false})", "application/json");
    });
    peer_.Start();
  }
  std::string url() const { return peer_.url("/v3/package/com.drelmoor.game"); }

 private:
  testing::LoopbackServer peer_;
};

// A run on the first map, digging by itself with digs that never run out.
class Site {
 public:
  Site() {
    engine::SetLogQuiet(true);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    Runner::world.reset();
    UIEntity::action.clear();
    DebugLog::Clear();
    e_.screenSize({1080, 1920});
    e_.resources().assetsRoot(DRELMOOR_ASSETS_DIR);
    // The card client stays quiet: the benchmark sends its own requests.
    e_.settings().Set("cards.enabled", "false");
    if (bench::Smoke()) e_.settings().Set("http.timeout", "1");
    e_.store(std::make_unique<engine::Store>(""));
    e_.random().InitState(3);
    content::Register(e_);
    ok_ = Start();
  }
  ~Site() { Runner::world.reset(); }

  bool ok() const { return ok_; }
  engine::Engine& engine() { return e_; }
  void Step() { e_.Step(kDt); }

 private:
  bool Start() {
    if (!e_.LoadSceneNow("Main")) return false;
    BtnOnTap* start = nullptr;
    EntityPtr g;
    for (int i = 0; i < 60 && !start; ++i) {
      Step();
      g = Runner::world ? Runner::world->GetGlobal(0) : nullptr;
      auto tip = g ? g->Get<MeterTip>() : nullptr;
      if (tip && tip->startBtn && tip->startBtn->onClick) start = tip->startBtn.get();
    }
    if (!start) return false;
    g->Need<DigCount>().max = 1 << 30;
    start->onClick();
    auto toucher = g->Get<Toucher>();
    for (int i = 0; i < kPatience && !toucher->onStart; ++i) Step();
    if (!toucher->onStart) return false;
    g->Add<AutoDig>();
    toucher->Enable = false;
    // Into the dig: a second of digging before the timed frames.
    for (int i = 0; i < 60; ++i) Step();
    return true;
  }

  engine::Engine e_;
  bool ok_ = false;
};

void BM_DiggingFrame(benchmark::State& state) {
  auto site = std::make_unique<Site>();
  if (!site->ok()) return state.SkipWithError("the run did not start");
  SlowServer server(kAnswerAfter);
  const int requests = static_cast<int>(state.range(0));
  for (int i = 0; i < requests; ++i) engine::HttpHelper::Get(server.url(), nullptr);
  std::vector<double> wall;
  wall.reserve(kFrames);
  for (auto _ : state) {
    const double w0 = WallSeconds();
    site->Step();
    const double w1 = WallSeconds();
    state.SetIterationTime(w1 - w0);
    wall.push_back((w1 - w0) * 1e6);
  }
  state.counters["median_us"] = Percentile(wall, 0.5);
  state.counters["max_us"] = Percentile(wall, 1.0);
  state.counters["pendingAtEnd"] = static_cast<double>(site->engine().http().pending());
  site.reset();
}
BENCHMARK(BM_DiggingFrame)
    ->Arg(0)
    ->Arg(10)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_SilentServerAttempt(benchmark::State& state) {
  auto site = std::make_unique<Site>();
  if (!site->ok()) return state.SkipWithError("the run did not start");
  SlowServer server(1e9);
  for (auto _ : state) {
    bool ended = false;
    std::string error;
    const double t0 = WallSeconds();
    engine::HttpHelper::Get(server.url(), [&](const engine::HttpResponse& a) {
      ended = true;
      error = a.error;
    });
    double slowest = 0;
    while (!ended && WallSeconds() - t0 < 30) {
      const double w0 = WallSeconds();
      site->Step();
      slowest = std::max(slowest, WallSeconds() - w0);
    }
    state.SetIterationTime(WallSeconds() - t0);
    state.counters["ended_s"] = WallSeconds() - t0;
    state.counters["slowestFrame_us"] = slowest * 1e6;
    if (!ended) state.SkipWithError("the attempt never ended");
    std::printf("silent server: %s\n", error.c_str());
  }
  site.reset();
}
BENCHMARK(BM_SilentServerAttempt)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace drelmoor

BENCHMARK_MAIN();
