// One frame of the dig site deep in a run (digsite_site.h: map 6, a dig allowance that never runs
// out, auto-dig on).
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
//                           median and mean µs of wall time per frame, and the entities each
//                           system's filter hands it.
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

#include <benchmark/benchmark.h>
#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <typeinfo>
#include <vector>

#include "bench_support.h"
#include "digsite_site.h"
#include "engine/core/math.h"
#include "framework/runner.h"
#include "framework/world.h"
#include "framework/world_ex.h"
#include "game/digsite/energy.h"
#include "game/run/boss/run_boss_lv.h"
#include "game/setup/global_name.h"
#include "toolkit/animators/animator_components.h"
#include "toolkit/touch/toucher.h"

namespace drelmoor {
namespace {

using digsite_bench::Counts;
using digsite_bench::FrameParts;
using digsite_bench::kPatience;
using digsite_bench::Site;
using digsite_bench::ThreadSeconds;
using digsite_bench::WallSeconds;

// Frames timed at each depth: about three seconds of play, some twenty digs (a few in a smoke
// run, which also stays at the shallowest depth).
const int kFrames = bench::Count(200, 5);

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
    double entities = -1;  // median entities its filter handed a system; -1 for the engine's parts
  };
  std::vector<Part> parts;
  auto add = [&](std::string name, auto pick, double entities = -1) {
    Part p{std::move(name), {}, entities};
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
  for (size_t i = 0; i < list.size(); ++i) {
    std::vector<double> entities;
    for (const FrameParts& f : frames)
      if (i < f.entities.size()) entities.push_back(static_cast<double>(f.entities[i]));
    add(
        NameOf(*list[i]),
        [i](const FrameParts& f) { return i < f.systems.size() ? f.systems[i] : 0; },
        Percentile(entities, 0.5));
  }
  std::sort(parts.begin(), parts.end(),
            [](const Part& a, const Part& b) { return Mean(a.us) > Mean(b.us); });

  std::printf(
      "rows %d to %d, wall µs per frame over %zu frames, and the entities a system's filter hands "
      "it (median):\n  median    mean  entities  part\n",
      from, site.row(), frames.size());
  for (const Part& p : parts) {
    char entities[16] = "";
    if (p.entities >= 0) std::snprintf(entities, sizeof entities, "%.0f", p.entities);
    std::printf("  %6.1f  %6.1f  %8s  %s\n", Percentile(p.us, 0.5), Mean(p.us), entities,
                p.name.c_str());
  }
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
