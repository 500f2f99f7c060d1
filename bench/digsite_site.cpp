/*
 * Plays a dig-site run without drawing and measures it. The constructor sets up a quiet engine
 * with a fixed seed and a prepared store, then Start plays from the main scene until the miner
 * digs by itself. DigTo, Count and TimedStep work on that run. The world is the static
 * Runner::world, not a member, so two sites cannot live side by side and each new one first drops
 * the world left before it.
 */
#include "digsite_site.h"

#include <SDL.h>
#include <time.h>

#include <chrono>
#include <cstdio>

#include "content/content.h"
#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/platform/store.h"
#include "framework/debug_log.h"
#include "framework/runner.h"
#include "framework/ui_entity.h"
#include "framework/world.h"
#include "framework/world_ex.h"
#include "game/digsite/dig_count.h"
#include "game/digsite/energy.h"
#include "game/digsite/ground/genrate_a_ground.h"
#include "game/digsite/ground.h"
#include "game/digsite/item.h"
#include "game/digsite/player.h"
#include "game/progression/level.h"
#include "game/run/start/meter_tip.h"
#include "game/setup/global_name.h"
#include "game/setup/progress/keys.h"
#include "toolkit/animators/animator_components.h"
#include "toolkit/helpers/gobj_pool.h"
#include "toolkit/scene/btn_on_tap.h"
#include "toolkit/sync/render_components.h"
#include "toolkit/touch/toucher.h"

namespace drelmoor::digsite_bench {

double ThreadSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Site& Site::Get() {
  if (!current) current.reset(new Site);
  return *current;
}

// The old site is destroyed in a step of its own. With a single reset(new Site) the new run would
// be built first, and the old destructor would then drop the new run's world.
Site& Site::Fresh(bool doubleEarnings) {
  current.reset();
  current.reset(new Site(doubleEarnings));
  return *current;
}

void Site::Close() {
  current.reset();
}

Site::~Site() {
  Runner::world.reset();
}

// Rows run along the diagonal of the grid: a miner at x 3, y 4 is in row 7.
int Site::row() const {
  return player_->curPos.x + player_->curPos.y;
}

// Gives up after kPatience frames, 36000 or ten minutes of game time. Reaching the row is not
// enough: AutoDig must still be on the global entity.
bool Site::DigTo(int target) {
  for (int i = 0; i < kPatience && ok_ && row() < target; ++i) Step();
  return ok_ && row() >= target && g_->Has<AutoDig>();
}

Counts Site::Count() const {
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

FrameParts Site::TimedStep() {
  World& w = *Runner::world;
  FrameParts parts;
  // With the runner left on, StartAndUpdate would update the world as well, and the frame would
  // count it twice. It is turned on again at the end so that Step works as before.
  runner_->enabled(false);
  double t = WallSeconds();
  // Stores the time since the previous lap and restarts the clock, so the parts follow each other
  // without gaps. It overwrites its target, which is why filter times go through a local and are
  // summed.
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
  parts.entities.assign(list.size(), 0);
  for (size_t i = 0; i < list.size(); ++i) {
    double filter = 0;
    // Evaluated right before its own system, so it sees what earlier systems changed. A system
    // that does not run keeps its zeros, but its filter time still counts.
    const bool runs = w.SetSystemEntities(*list[i]);
    lap(filter);
    parts.filters += filter;
    if (!runs) continue;
    parts.entities[i] = list[i]->entities().size();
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

Site::Site(bool doubleEarnings) : doubleEarnings_(doubleEarnings) {
  engine::SetLogQuiet(true);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  Runner::world.reset();
  UIEntity::action.clear();
  DebugLog::Clear();
  e_.screenSize({1080, 1920});
  e_.resources().assetsRoot(DRELMOOR_ASSETS_DIR);
  auto store = std::make_unique<engine::Store>("");
  // Filled before the scene loads, so that the run opens on kMap; Start checks that it did.
  store->SetInt(Keys::Lv(), kMap);
  store->SetInt(Keys::LvUnlocked(kMap), 1);
  e_.store(std::move(store));
  e_.random().InitState(3);
  content::Register(e_);
  ok_ = Start();
}

bool Site::Start() {
  if (!e_.LoadSceneNow("Main")) return Fail("the main scene does not load");
  for (engine::Behaviour* b : e_.behaviours())
    if (auto* runner = dynamic_cast<Runner*>(b)) runner_ = runner;
  if (!runner_) return Fail("the scene has no runner");
  BtnOnTap* start = nullptr;
  // Allows 60 frames, one second of game time, for the world, its global entity and the button's
  // handler to appear, looking them up anew after each step.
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
  // The handler being set is the sign that the miner has landed.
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

// Returns false so that Start can report and stop in one statement, which leaves ok_ false.
bool Site::Fail(const char* why) {
  std::fprintf(stderr, "bench_digsite: %s\n", why);
  return false;
}

}  // namespace drelmoor::digsite_bench
