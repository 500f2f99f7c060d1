// One world frame at the game's scale: 45 update systems, each with a component filter of two
// types and a global filter of two types, over 500 live entities (8 of them globals). Filters
// are evaluated before every system, as in the game; each system does a small write per entity.
//
//   BM_WorldUpdate          each entity carries 6 of 16 component types (a pair matches ~1/8)
//   BM_WorldUpdateChurn     the same, with one entity replaced every frame (ground reuse)
//   BM_WorldUpdateAllMatch  every entity carries every type: 45 x 500 entities visited per frame

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <utility>

#include "bench_support.h"
#include "framework/world.h"

namespace drelmoor {
namespace {

constexpr int kComponentTypes = 16;
constexpr int kGlobalTypes = 8;
constexpr int kSystems = 45;
constexpr int kEntities = 500;

template <int N>
struct C : IComponent {
  float value = 1;
};
template <int N>
struct G : IComponent {
  int uses = 0;
};

template <int N>
struct BenchSystem : UpdateSystem {
  static constexpr int kA = N % kComponentTypes;
  static constexpr int kB = (kA + 1 + N / kComponentTypes) % kComponentTypes;
  static constexpr int kG = N % kGlobalTypes;
  static constexpr int kG2 = (kG + 3) % kGlobalTypes;
  struct CF : IFilteComponent<C<kA>, C<kB>> {};
  struct GF : IFilteGlobal<G<kG>, G<kG2>> {};
  using Filters = FilterSet<CF, GF>;
  void update(float tick) override {
    for (const EntityPtr& e : entities()) e->Need<C<kA>>().value += tick * e->Need<C<kB>>().value;
    ++global()->Need<G<kG>>().uses;
  }
};

template <int... Ns>
void RegisterSystems(World& world, std::integer_sequence<int, Ns...>) {
  (world.AddUpdate<BenchSystem<Ns>>(), ...);
}

using AddFn = void (*)(Entity&);
template <int... Ns>
constexpr std::array<AddFn, sizeof...(Ns)> ComponentAdders(std::integer_sequence<int, Ns...>) {
  return {+[](Entity& e) { e.Add<C<Ns>>(); }...};
}
template <int... Ns>
constexpr std::array<AddFn, sizeof...(Ns)> GlobalAdders(std::integer_sequence<int, Ns...>) {
  return {+[](Entity& e) { e.Add<G<Ns>>(); }...};
}
constexpr auto kAddComponent = ComponentAdders(std::make_integer_sequence<int, kComponentTypes>());
constexpr auto kAddGlobal = GlobalAdders(std::make_integer_sequence<int, kGlobalTypes>());

struct Scene {
  World world;
  std::mt19937 rng{12345};
  int perEntity;
  std::deque<EntityPtr> ordinary;  // oldest first

  explicit Scene(int componentsPerEntity) : perEntity(componentsPerEntity) {
    // Global k carries G<k> and G<k+3>, so every global filter finds exactly one global.
    for (int k = 0; k < kGlobalTypes; ++k) {
      EntityPtr g = k == 0 ? world.GetGlobal(0) : world.AddEntity();
      if (k > 0) world.globals.push_back(g->Id);
      kAddGlobal[size_t(k)](*g);
      kAddGlobal[size_t((k + 3) % kGlobalTypes)](*g);
    }
    while (world.entityCount() < size_t(kEntities)) AddOne();
    RegisterSystems(world, std::make_integer_sequence<int, kSystems>());
  }

  void AddOne() {
    EntityPtr e = world.AddEntity();
    ordinary.push_back(e);
    std::array<int, kComponentTypes> order;
    for (int i = 0; i < kComponentTypes; ++i) order[size_t(i)] = i;
    std::shuffle(order.begin(), order.end(), rng);
    for (int i = 0; i < perEntity; ++i) kAddComponent[size_t(order[size_t(i)])](*e);
  }

  // Drops the oldest ordinary entity and adds a fresh one, as the ground pool does.
  void Replace() {
    world.RemoveEntity(*ordinary.front());
    ordinary.pop_front();
    AddOne();
  }
};

void Frame(benchmark::State& state, int componentsPerEntity, bool churn) {
  Scene scene(componentsPerEntity);
  scene.world.Update(1.0f / 60);  // the first frame fills the lists
  for (auto _ : state) {
    if (churn) scene.Replace();
    scene.world.Update(1.0f / 60);
  }
  size_t visits = 0;
  for (auto& s : scene.world.updateSystems()) visits += s->entities().size();
  state.counters["entities_per_frame"] = double(visits);
}

void BM_WorldUpdate(benchmark::State& state) {
  Frame(state, 6, false);
}
void BM_WorldUpdateChurn(benchmark::State& state) {
  Frame(state, 6, true);
}
void BM_WorldUpdateAllMatch(benchmark::State& state) {
  Frame(state, kComponentTypes, false);
}

BENCHMARK(BM_WorldUpdate)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(bench::Count(15))
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_WorldUpdateChurn)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(bench::Count(15))
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_WorldUpdateAllMatch)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(bench::Count(15))
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace drelmoor
