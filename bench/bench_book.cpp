// The frame that opens the collection book for the first time, on the real main scene with no
// drawing: the press on the book's button builds the seven pages and their cells (55 from the
// cell template) and refreshes them, and the frame after it runs as usual.
//
//   BM_BookFirstOpen   each iteration loads the main scene afresh, lets the start screen settle
//                      (untimed), then times the press and the frame it falls in. The time is
//                      the mean wall time; the counters give the cells built, the median wall
//                      time, the median and largest CPU time of the game's thread, and the
//                      median wall time of the press alone, in ms.
//   BM_BookReopen      the same press on a book opened before: the pages are only refreshed.
//
// Run from a Release build:
//
//   build-bench/bench/bench_book

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/store.h"
#include "engine/ui/button.h"
#include "framework/debug_log.h"
#include "framework/runner.h"
#include "framework/ui_entity.h"
#include "framework/world.h"
#include "game/screens/collection/collect_ui.h"
#include "game/screens/collection/page.h"

namespace drelmoor {
namespace {

constexpr float kDt = 1.0f / 60;

// CPU time of the calling thread, in seconds: what the frame's own work costs, whatever else the
// machine runs.
double ThreadSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The game on its start screen with a store that has discovered a few finds.
class Game {
 public:
  Game() {
    engine::SetLogQuiet(true);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    Runner::world.reset();
    UIEntity::action.clear();
    DebugLog::Clear();
    e_.screenSize({1080, 1920});
    e_.resources().assetsRoot(DRELMOOR_ASSETS_DIR);
    auto store = std::make_unique<engine::Store>("");
    for (const char* find : {"iron1", "diamond1", "silver1", "gold2", "emerald"})
      store->SetInt(std::string("dr_disover") + find, 0);
    e_.store(std::move(store));
    content::Register(e_);
    if (!e_.LoadSceneNow("Main")) return;
    for (int i = 0; i < 30; ++i) e_.Step(kDt);
    const EntityPtr g = Runner::world ? Runner::world->GetGlobal(0) : nullptr;
    ui_ = g ? g->Get<CollectUI>() : nullptr;
  }
  ~Game() { Runner::world.reset(); }

  bool ok() const { return ui_ && ui_->collectBtn.get() && ui_->close.get(); }
  // The press on the book's button and the frame it belongs to, in seconds of wall time.
  double Open() {
    const double t = WallSeconds();
    const double c = ThreadSeconds();
    ui_->collectBtn->onClick.Invoke();
    press = WallSeconds() - t;
    e_.Step(kDt);
    cpu = ThreadSeconds() - c;
    return WallSeconds() - t;
  }
  // Of the last Open: the press alone (wall time), and the press and frame in CPU time.
  double press = 0;
  double cpu = 0;
  void Close() {
    ui_->close->onClick.Invoke();
    e_.Step(kDt);
  }
  int Cells() const {
    int n = 0;
    for (engine::Behaviour* b : e_.behaviours())
      if (auto* page = dynamic_cast<Page*>(b)) n += static_cast<int>(page->collects.size());
    return n;
  }

 private:
  engine::Engine e_;
  std::shared_ptr<CollectUI> ui_;
};

void BM_BookFirstOpen(benchmark::State& state) {
  std::vector<double> walls, cpus, presses;
  int cells = 0;
  for (auto _ : state) {
    auto game = std::make_unique<Game>();
    if (!game->ok()) {
      state.SkipWithError("the main scene has no collection book");
      return;
    }
    const double t = game->Open();
    walls.push_back(t);
    cpus.push_back(game->cpu);
    presses.push_back(game->press);
    cells = game->Cells();
    state.SetIterationTime(t);
  }
  state.counters["cells"] = cells;
  state.counters["wall_median_ms"] = Median(walls) * 1000;
  state.counters["cpu_median_ms"] = Median(cpus) * 1000;
  state.counters["cpu_max_ms"] = *std::max_element(cpus.begin(), cpus.end()) * 1000;
  // The press (building and refreshing the pages), wall time.
  state.counters["press_median_ms"] = Median(presses) * 1000;
}
BENCHMARK(BM_BookFirstOpen)->Iterations(bench::Count(10))->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BookReopen(benchmark::State& state) {
  Game game;
  if (!game.ok()) {
    state.SkipWithError("the main scene has no collection book");
    return;
  }
  game.Open();
  game.Close();
  for (auto _ : state) {
    state.SetIterationTime(game.Open());
    game.Close();
  }
}
BENCHMARK(BM_BookReopen)->Iterations(bench::Count(50))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace drelmoor

// Closes the engine while everything it uses is still there.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
