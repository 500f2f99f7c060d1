// One frame of the dig site deep in a run, on the real main scene with no drawing: map 6 (the
// deepest, its bottom at row 334), a run with a dig allowance that never runs out and auto-dig on,
// so the miner digs by itself, one cell each time it comes to rest, and falls through the
// passages between the bands.
//
//   BM_DigsiteFrame/D   the run digs down to row D, then frames are timed one by one while the
//                       miner goes on digging. Reported: the mean (the benchmark's time), and
//                       as counters the median, 90th percentile and slowest frame in µs, the
//                       ground cells alive in the world and the cell objects in existence
//                       (idle in the pool plus shown), counted on arrival at row D.
//
// The three depths run in order on one run. The cell counts show that the ground alive stays
// the band around the miner, however deep the run goes. Run from a Release build:
//
//   build-bench/bench/bench_digsite

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/store.h"
#include "framework/runner.h"
#include "framework/world.h"
#include "game/digsite/dig_count.h"
#include "game/digsite/energy.h"
#include "game/digsite/ground.h"
#include "game/digsite/player.h"
#include "game/progression/level.h"
#include "game/run/start/meter_tip.h"
#include "game/setup/progress/keys.h"
#include "toolkit/helpers/gobj_pool.h"
#include "toolkit/scene/btn_on_tap.h"
#include "toolkit/sync/render_components.h"
#include "toolkit/touch/toucher.h"

namespace drelmoor {
namespace {

constexpr float kDt = 1.0f / 60;
constexpr int kMap = 6;
// Frames timed at each depth: about three seconds of play, some twenty digs.
constexpr int kFrames = 200;
// Longest the run may take to get anywhere, in frames (a stalled run stops the benchmark).
constexpr int kPatience = 60 * 600;

struct CellCounts {
  size_t live = 0;   // cell entities in the world
  size_t idle = 0;   // cell objects waiting in the pool
  size_t shown = 0;  // cell objects on a cell of the world
};

// The game with a run in progress, shared by every depth.
class Site {
 public:
  static Site& Get() {
    static Site site;
    return site;
  }

  bool ok() const { return ok_; }
  int row() const { return player_->curPos.x + player_->curPos.y; }
  void Step() { e_.Step(kDt); }

  // Plays until the miner has reached `target` rows down.
  bool DigTo(int target) {
    for (int i = 0; i < kPatience && row() < target; ++i) Step();
    return row() >= target && g_->Has<AutoDig>();
  }

  CellCounts Count() const {
    CellCounts c;
    for (const EntityPtr& cell : Runner::world->GetEntities<Ground>()) {
      ++c.live;
      if (auto renderd = cell->Get<RenderdObject>())
        if (renderd->value) ++c.shown;
    }
    for (const engine::ObjectRef& idle : GOBJPool::queue) c.idle += idle ? 1 : 0;
    return c;
  }

 private:
  Site() {
    engine::SetLogQuiet(true);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    Runner::world.reset();
    e_.screenSize({1080, 1920});
    e_.resources().assetsRoot(DRELMOOR_ASSETS_DIR);
    auto store = std::make_unique<engine::Store>("");
    store->SetInt(Keys::Lv(), kMap);
    store->SetInt(Keys::LvUnlocked(kMap), 1);
    e_.store(std::move(store));
    e_.random().InitState(3);
    content::Register(e_);
    ok_ = Start();
  }

  // The world goes before the engine whose objects its cells hold.
  ~Site() { Runner::world.reset(); }

  bool Start() {
    if (!e_.LoadSceneNow("Main")) return Fail("the main scene does not load");
    BtnOnTap* start = nullptr;
    for (int i = 0; i < 60 && !start; ++i) {
      Step();
      g_ = Runner::world ? Runner::world->GetGlobal(0) : nullptr;
      auto tip = g_ ? g_->Get<MeterTip>() : nullptr;
      if (tip && tip->startBtn && tip->startBtn->onClick) start = tip->startBtn.get();
    }
    if (!start) return Fail("the start button is never armed");
    if (g_->Need<Level>().value != kMap) return Fail("the run is not on map 6");
    g_->Need<DigCount>().max = 1 << 30;
    start->onClick();

    player_ = g_->Get<Player>();
    auto toucher = g_->Get<Toucher>();
    for (int i = 0; i < kPatience && !toucher->onStart; ++i) Step();
    if (!toucher->onStart) return Fail("the miner never reaches the shaft's bottom");
    // As the auto-dig button does: the miner digs by itself and taps no longer dig.
    g_->Add<AutoDig>();
    toucher->Enable = false;
    return true;
  }

  bool Fail(const char* why) {
    std::fprintf(stderr, "bench_digsite: %s\n", why);
    return false;
  }

  engine::Engine e_;
  EntityPtr g_;
  std::shared_ptr<Player> player_;
  bool ok_ = false;
};

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * (v.size() - 1) + 0.5));
  return v[i];
}

void BM_DigsiteFrame(benchmark::State& state) {
  Site& site = Site::Get();
  const int depth = static_cast<int>(state.range(0));
  if (!site.ok() || !site.DigTo(depth)) {
    state.SkipWithError("the run did not get down to the depth");
    return;
  }
  const CellCounts cells = site.Count();
  const int from = site.row();
  std::printf("row %d: %zu cells alive, %zu cell objects (%zu idle in the pool, %zu shown)\n",
              from, cells.live, cells.idle + cells.shown, cells.idle, cells.shown);

  std::vector<double> us;
  us.reserve(kFrames);
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    site.Step();
    const auto t1 = std::chrono::steady_clock::now();
    const double s = std::chrono::duration<double>(t1 - t0).count();
    state.SetIterationTime(s);
    us.push_back(s * 1e6);
  }
  state.counters["median_us"] = Percentile(us, 0.5);
  state.counters["p90_us"] = Percentile(us, 0.9);
  state.counters["max_us"] = Percentile(us, 1.0);
  state.counters["liveCells"] = static_cast<double>(cells.live);
  state.counters["cellObjects"] = static_cast<double>(cells.idle + cells.shown);
  state.counters["rows"] = site.row() - from;
}
BENCHMARK(BM_DigsiteFrame)
    ->Arg(10)
    ->Arg(100)
    ->Arg(300)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace drelmoor

BENCHMARK_MAIN();
