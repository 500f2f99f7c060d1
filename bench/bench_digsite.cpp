// One frame of the dig site deep in a run, on the real main scene with no drawing: map 6 (the
// deepest, its bottom at row 334), a run with a dig allowance that never runs out and auto-dig on,
// so the miner digs by itself, one cell each time it comes to rest, and falls through the
// passages between the bands.
//
//   BM_DigsiteFrame/D       the run digs down to row D, then frames are timed one by one while
//                           the miner goes on digging. The benchmark's time is the mean wall time
//                           of a frame; the counters give the median, 90th percentile and slowest
//                           frame in µs of the thread's CPU time (what the frame's logic costs,
//                           whatever else the machine runs), the median wall time, and, counted
//                           on arrival at row D, the ground cells alive in the world, the cell
//                           objects in existence (idle in the pool plus shown on a cell), every
//                           entity of the world and the gold labels collected so far.
//   BM_DigsiteFrameParts/D  the same frames, on a new run played the same way, with the world
//                           updated part by part, printed as a table: per update system, the
//                           filters, the command drain and each step of the engine's frame,
//                           median and mean µs of wall time per frame.
//   BM_BossLevelFrame       on a new run at row 10: the world's update (command drain, filters
//                           and update systems) of ordinary digging frames, then of a whole boss
//                           level of the map (10 s) tapped 20 times a second; the counters give
//                           both medians and means in µs of wall time, their ratios, and the
//                           entities alive at the boss level's busiest moment (the taps' labels
//                           and effects end themselves, so they do not pile up).
//   BM_DoubleEarningsRun    a new run with a full energy bar, so a double-earnings run with its
//                           dense layout of finds: the CPU median of frames just past the opening
//                           shaft and near the map's bottom (row 300), and their ratio.
//
// The depths of BM_DigsiteFrame run in order on one run. The cell counts show that the ground alive
// stays the band around the miner, however deep the run goes. Run from a Release build:
//
//   build-bench/bench/bench_digsite

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cxxabi.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "bench_support.h"
#include "content/content.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/store.h"
#include "framework/debug_log.h"
#include "framework/runner.h"
#include "framework/ui_entity.h"
#include "framework/world.h"
#include "game/digsite/dig_count.h"
#include "game/digsite/energy.h"
#include "game/digsite/ground/genrate_a_ground.h"
#include "game/digsite/ground.h"
#include "game/digsite/item.h"
#include "game/digsite/player.h"
#include "game/progression/level.h"
#include "game/run/boss/run_boss_lv.h"
#include "game/run/start/meter_tip.h"
#include "game/setup/global_name.h"
#include "game/setup/progress/keys.h"
#include "toolkit/animators/animator_components.h"
#include "toolkit/helpers/gobj_pool.h"
#include "toolkit/scene/btn_on_tap.h"
#include "toolkit/sync/render_components.h"
#include "toolkit/touch/toucher.h"

namespace drelmoor {
namespace {

constexpr float kDt = 1.0f / 60;
constexpr int kMap = 6;
// Frames timed at each depth: about three seconds of play, some twenty digs (a few in a smoke
// run, which also stays at the shallowest depth).
const int kFrames = bench::Count(200, 5);
// Longest the run may take to get anywhere, in frames (a stalled run stops the benchmark).
constexpr int kPatience = 60 * 600;

// CPU time of the calling thread, in seconds.
double ThreadSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * (v.size() - 1) + 0.5));
  return v[i];
}

double Mean(const std::vector<double>& v) {
  double sum = 0;
  for (double x : v) sum += x;
  return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

struct Counts {
  size_t cells = 0;       // cell entities in the world
  size_t idle = 0;        // cell objects waiting in the pool
  size_t shown = 0;       // cell objects on a cell of the world
  size_t entities = 0;    // every entity of the world
  int labels = 0;         // gold labels collected in the run
  size_t behaviours = 0;  // every behaviour of the scene, active or not
  size_t visited = 0;     // behaviours the frame's passes visit
};

// Wall time of one frame, in seconds, by part.
struct FrameParts {
  double behaviours = 0;        // scene start and update of the behaviours other than the runner
  double commands = 0;          // the world's command drain
  double filters = 0;           // evaluating the update systems' filters
  std::vector<double> systems;  // each update system, by registration index (0: did not run)
  double continuations = 0;     // due delays and posted work
  double lateUpdate = 0;
  double endOfFrame = 0;  // destruction, end-of-frame steps, the store's commit
};

// The game with a run in progress, shared by every benchmark.
class Site {
 public:
  // The run in progress, started on first use.
  static Site& Get() {
    if (!current) current.reset(new Site);
    return *current;
  }
  // A new run from the start screen, the same as the first one (same seed, same store); with
  // `doubleEarnings` its energy bar fills at the start, so the run is a double-earnings one.
  static Site& Fresh(bool doubleEarnings = false) {
    current.reset();
    current.reset(new Site(doubleEarnings));
    return *current;
  }
  // Ends the run and the engine, before the program's own teardown begins.
  static void Close() { current.reset(); }

  const EntityPtr& global() const { return g_; }

  // The world goes before the engine whose objects its cells hold.
  ~Site() { Runner::world.reset(); }

  bool ok() const { return ok_; }
  int row() const { return player_->curPos.x + player_->curPos.y; }
  void Step() { e_.Step(kDt); }

  // Plays until the miner has reached row `target`, still digging by itself.
  bool DigTo(int target) {
    for (int i = 0; i < kPatience && ok_ && row() < target; ++i) Step();
    return ok_ && row() >= target && g_->Has<AutoDig>();
  }

  Counts Count() const {
    Counts c;
    for (const EntityPtr& cell : Runner::world->GetEntities<Ground>()) {
      ++c.cells;
      if (auto renderd = cell->Get<RenderdObject>())
        if (renderd->value) ++c.shown;
    }
    for (const engine::ObjectRef& idle : GOBJPool::queue) c.idle += idle ? 1 : 0;
    c.entities = Runner::world->entityCount();
    if (auto collection = g_->Get<ItemCollection>()) c.labels = collection->Count();
    c.behaviours = e_.behaviours().size();
    c.visited = e_.frameBehaviours();
    return c;
  }

  // One frame in the order Step plays it, except that the world is updated here, right after the
  // other behaviours instead of by the runner among them, so that each part can be timed.
  FrameParts TimedStep() {
    World& w = *Runner::world;
    FrameParts parts;
    runner_->enabled(false);
    double t = WallSeconds();
    auto lap = [&t](double& into) {
      const double now = WallSeconds();
      into = now - t;
      t = now;
    };
    e_.BeginFrame(kDt);
    e_.StartAndUpdate();
    lap(parts.behaviours);
    w.RunCommandImmediately();
    lap(parts.commands);
    const auto& list = w.updateSystems();
    parts.systems.assign(list.size(), 0);
    for (size_t i = 0; i < list.size(); ++i) {
      double filter = 0;
      const bool runs = w.SetSystemEntities(*list[i]);
      lap(filter);
      parts.filters += filter;
      if (!runs) continue;
      list[i]->update(kDt);
      lap(parts.systems[i]);
    }
    e_.RunDueContinuations();
    lap(parts.continuations);
    e_.LateUpdate();
    lap(parts.lateUpdate);
    e_.EndFrame();
    lap(parts.endOfFrame);
    runner_->enabled(true);
    return parts;
  }

 private:
  explicit Site(bool doubleEarnings = false) : doubleEarnings_(doubleEarnings) {
    engine::SetLogQuiet(true);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    Runner::world.reset();
    UIEntity::action.clear();
    DebugLog::Clear();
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

  bool Start() {
    if (!e_.LoadSceneNow("Main")) return Fail("the main scene does not load");
    for (engine::Behaviour* b : e_.behaviours())
      if (auto* runner = dynamic_cast<Runner*>(b)) runner_ = runner;
    if (!runner_) return Fail("the scene has no runner");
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
    // The needle at the end of its swing: the shallowest shaft, so the run passes row 10.
    if (EntityPtr hand = WorldEx::GetGlobal(*Runner::world, GlobalName::WatchHand))
      if (auto loop = hand->Get<LoopValue>()) loop->value = 1;
    // A bar a hair short of full: any band's share fills it.
    if (doubleEarnings_)
      if (auto energy = g_->Get<Energy>()) energy->value = 0.999f;
    start->onClick();

    player_ = g_->Get<Player>();
    auto toucher = g_->Get<Toucher>();
    for (int i = 0; i < kPatience && !toucher->onStart; ++i) Step();
    if (!toucher->onStart) return Fail("the miner never reaches the shaft's bottom");
    constexpr int kDoubleLayout = 2;
    if (doubleEarnings_ && GenrateAGround::idx != kDoubleLayout)
      return Fail("the full energy bar did not make a double-earnings run");
    // As the auto-dig button does: the miner digs by itself and taps no longer dig.
    g_->Add<AutoDig>();
    toucher->Enable = false;
    return true;
  }

  bool Fail(const char* why) {
    std::fprintf(stderr, "bench_digsite: %s\n", why);
    return false;
  }

  static inline std::unique_ptr<Site> current;

  engine::Engine e_;
  EntityPtr g_;
  std::shared_ptr<Player> player_;
  Runner* runner_ = nullptr;
  bool doubleEarnings_ = false;
  bool ok_ = false;
};

bool ReachDepth(benchmark::State& state, Site& site) {
  if (site.ok() && site.DigTo(static_cast<int>(state.range(0)))) return true;
  state.SkipWithError("the run did not get down to the depth");
  return false;
}

void BM_DigsiteFrame(benchmark::State& state) {
  Site& site = Site::Get();
  if (!ReachDepth(state, site)) return;
  const Counts counts = site.Count();
  const int from = site.row();
  std::printf(
      "row %d: %zu cells alive, %zu cell objects (%zu idle in the pool, %zu shown); %zu "
      "entities, %d gold labels, %zu behaviours (%zu visited per frame)\n",
      from, counts.cells, counts.idle + counts.shown, counts.idle, counts.shown, counts.entities,
      counts.labels, counts.behaviours, counts.visited);

  std::vector<double> cpu, wall;
  cpu.reserve(kFrames);
  wall.reserve(kFrames);
  for (auto _ : state) {
    const double w0 = WallSeconds(), c0 = ThreadSeconds();
    site.Step();
    const double c1 = ThreadSeconds(), w1 = WallSeconds();
    state.SetIterationTime(w1 - w0);
    cpu.push_back((c1 - c0) * 1e6);
    wall.push_back((w1 - w0) * 1e6);
  }
  state.counters["median_us"] = Percentile(cpu, 0.5);
  state.counters["p90_us"] = Percentile(cpu, 0.9);
  state.counters["max_us"] = Percentile(cpu, 1.0);
  state.counters["wall_median_us"] = Percentile(wall, 0.5);
  state.counters["cells"] = static_cast<double>(counts.cells);
  state.counters["cellObjects"] = static_cast<double>(counts.idle + counts.shown);
  state.counters["entities"] = static_cast<double>(counts.entities);
  state.counters["labels"] = counts.labels;
  state.counters["rows"] = site.row() - from;
}
BENCHMARK(BM_DigsiteFrame)
    ->Apply([](benchmark::internal::Benchmark* b) {
      for (int depth : {10, 100, 300})
        if (depth == 10 || !bench::Smoke()) b->Arg(depth);
    })
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A system's type name without its namespace.
std::string NameOf(const IUpdateSystem& system) {
  int status = 0;
  char* raw = abi::__cxa_demangle(typeid(system).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && raw ? raw : typeid(system).name();
  std::free(raw);
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

void BM_DigsiteFrameParts(benchmark::State& state) {
  // On a run of its own, so it times the same rows as BM_DigsiteFrame at that depth.
  Site& site = Site::Fresh();
  if (!ReachDepth(state, site)) return;
  const int from = site.row();
  std::vector<FrameParts> frames;
  frames.reserve(kFrames);
  for (auto _ : state) {
    const double w0 = WallSeconds();
    frames.push_back(site.TimedStep());
    state.SetIterationTime(WallSeconds() - w0);
  }

  struct Part {
    std::string name;
    std::vector<double> us;
  };
  std::vector<Part> parts;
  auto add = [&](std::string name, auto pick) {
    Part p{std::move(name), {}};
    for (const FrameParts& f : frames) p.us.push_back(pick(f) * 1e6);
    if (Mean(p.us) >= 0.5) parts.push_back(std::move(p));
  };
  add("(behaviours)", [](const FrameParts& f) { return f.behaviours; });
  add("(commands)", [](const FrameParts& f) { return f.commands; });
  add("(filters)", [](const FrameParts& f) { return f.filters; });
  add("(continuations)", [](const FrameParts& f) { return f.continuations; });
  add("(late update)", [](const FrameParts& f) { return f.lateUpdate; });
  add("(end of frame)", [](const FrameParts& f) { return f.endOfFrame; });
  const auto& list = Runner::world->updateSystems();
  for (size_t i = 0; i < list.size(); ++i)
    add(NameOf(*list[i]),
        [i](const FrameParts& f) { return i < f.systems.size() ? f.systems[i] : 0; });
  std::sort(parts.begin(), parts.end(),
            [](const Part& a, const Part& b) { return Mean(a.us) > Mean(b.us); });

  std::printf("rows %d to %d, wall µs per frame over %zu frames:\n  median    mean  part\n", from,
              site.row(), frames.size());
  for (const Part& p : parts)
    std::printf("  %6.1f  %6.1f  %s\n", Percentile(p.us, 0.5), Mean(p.us), p.name.c_str());
}
BENCHMARK(BM_DigsiteFrameParts)
    ->Apply([](benchmark::internal::Benchmark* b) {
      for (int depth : {10, 300})
        if (depth == 10 || !bench::Smoke()) b->Arg(depth);
    })
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The world's part of a frame: the command drain, the filters and the update systems.
double WorldPart(const FrameParts& f) {
  double sum = f.commands + f.filters;
  for (double s : f.systems) sum += s;
  return sum * 1e6;
}

void BM_BossLevelFrame(benchmark::State& state) {
  Site& site = Site::Fresh();
  if (!ReachDepth(state, site)) return;
  std::vector<double> digging, boss;
  size_t busiest = 0;
  for (auto _ : state) {
    const double w0 = WallSeconds();
    for (int i = 0; i < kFrames; ++i) digging.push_back(WorldPart(site.TimedStep()));

    // The boss level itself, without its banner: the miner stops digging by itself and every
    // third frame (20 a second) taps somewhere on the screen.
    World& w = *Runner::world;
    const EntityPtr& g = site.global();
    g->Remove<AutoDig>();
    auto toucher = g->Get<Toucher>();
    toucher->Enable = true;
    w.AddCommand<RunBossLv>();
    site.TimedStep();
    EntityPtr bossLv = WorldEx::GetGlobal(w, GlobalName::BossLv);
    engine::Random taps(7);
    for (int frame = 0; bossLv && bossLv->Has<TimeCount>() && frame < kPatience; ++frame) {
      if (frame % 3 == 0 && toucher->onStart) {
        const engine::Vec2 at{taps.Range(100.0f, 980.0f), taps.Range(300.0f, 1600.0f)};
        toucher->onStart(at);
        if (toucher->onEnd) toucher->onEnd(at);
      }
      boss.push_back(WorldPart(site.TimedStep()));
      busiest = std::max(busiest, w.entityCount());
    }
    state.SetIterationTime(WallSeconds() - w0);
  }
  const double digMedian = Percentile(digging, 0.5), bossMedian = Percentile(boss, 0.5);
  state.counters["dig_median_us"] = digMedian;
  state.counters["dig_mean_us"] = Mean(digging);
  state.counters["boss_median_us"] = bossMedian;
  state.counters["boss_mean_us"] = Mean(boss);
  state.counters["median_ratio"] = digMedian > 0 ? bossMedian / digMedian : 0;
  state.counters["mean_ratio"] = Mean(digging) > 0 ? Mean(boss) / Mean(digging) : 0;
  state.counters["boss_frames"] = static_cast<double>(boss.size());
  state.counters["busiest_entities"] = static_cast<double>(busiest);
  std::printf("boss level: %zu frames, world update median %.1f µs (digging %.1f µs)\n",
              boss.size(), bossMedian, digMedian);
}
BENCHMARK(BM_BossLevelFrame)
    ->Arg(10)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_DoubleEarningsRun(benchmark::State& state) {
  Site& site = Site::Fresh(true);
  const int deep = bench::Smoke() ? 30 : 300;
  // CPU µs of each of `kFrames` frames from where the run is now.
  auto time = [&site] {
    std::vector<double> cpu;
    for (int i = 0; i < kFrames; ++i) {
      const double c0 = ThreadSeconds();
      site.Step();
      cpu.push_back((ThreadSeconds() - c0) * 1e6);
    }
    return Percentile(cpu, 0.5);
  };
  bool reached = false;
  for (auto _ : state) {
    if (!site.ok()) break;
    const double w0 = WallSeconds();
    const int startRow = site.row();
    const double start = time();
    if (!site.DigTo(deep)) break;
    reached = true;
    const Counts counts = site.Count();
    const double end = time();
    state.SetIterationTime(WallSeconds() - w0);
    state.counters["start_median_us"] = start;
    state.counters["end_median_us"] = end;
    state.counters["end_to_start"] = start > 0 ? end / start : 0;
    state.counters["labels"] = counts.labels;
    std::printf(
        "double earnings: row %d %.1f µs, row %d %.1f µs (%.2fx); %d gold labels, %zu "
        "behaviours (%zu visited per frame)\n",
        startRow, start, deep, end, start > 0 ? end / start : 0, counts.labels, counts.behaviours,
        counts.visited);
  }
  if (!reached) state.SkipWithError("the double-earnings run did not get down to the depth");
}
BENCHMARK(BM_DoubleEarningsRun)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

// The benchmarks' main, which also closes the engine while everything it uses is still there.
int BenchMain(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  Site::Close();
  benchmark::Shutdown();
  return 0;
}

}  // namespace drelmoor

int main(int argc, char** argv) {
  return drelmoor::BenchMain(argc, argv);
}
