#pragma once
// The base of the tests that run a bare world on a live engine: an engine (with a store once
// UseStore has made one), a world whose global entity 0 is `g`, and the frame helpers. A frame
// is one engine frame with the world updated in its update step, before the engine's due
// continuations, so destruction requested during the world's update is carried out at its end.
// Fixtures of a folder derive from it and add the components and scene objects their systems
// need.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/store.h"
#include "framework/runner.h"
#include "framework/world.h"

namespace drelmoor::testing {

// Updates `world` in the engine's update step.
class WorldDriver : public engine::Behaviour {
 public:
  explicit WorldDriver(World& w) : world(w) {}
  void Update(float dt) override { world.Update(dt); }
  World& world;
};

// The types of the commands queued in `world`, in queue order.
inline std::vector<const std::type_info*> QueuedTypes(const World& world) {
  std::vector<const std::type_info*> out;
  for (const auto& cmd : world.cmdSystems()) out.push_back(&typeid(*cmd));
  return out;
}

class WorldFixture : public ::testing::Test {
 protected:
  // Where the world runs among the behaviours' updates: first, from a behaviour made with the
  // fixture (as the game's runner, made before the scene objects it binds), or after all of them
  // (tests of scene adapters that must have updated before the world looks at them).
  enum class WorldRuns { First, AfterBehaviours };

  // `tick`: the frame time of Frame, Frames and RunUntil, in seconds.
  explicit WorldFixture(float tick = 1.0f / 60, WorldRuns runs = WorldRuns::First)
      : tick_(tick), runs_(runs) {
    Runner::world.reset();
    if (runs_ == WorldRuns::First)
      engine::GameObject::Create("driver")->AddComponent<WorldDriver>(world);
  }
  ~WorldFixture() override { Runner::world.reset(); }

  // Makes this world the runner's (`Runner::world`), for code that reaches the world through it;
  // the fixture still owns it.
  void ShareWorld() { Runner::world = std::shared_ptr<World>(std::shared_ptr<World>(), &world); }
  // Gives the engine a store at `path` ("" keeps it in memory), replacing the one it had.
  void UseStore(const std::string& path = "") { e.store(std::make_unique<engine::Store>(path)); }
  engine::Store& store() { return *e.store(); }

  void Frame() { Frame(tick_); }
  void Frame(float dt) {
    if (runs_ == WorldRuns::First) {
      e.Step(dt);
      return;
    }
    e.BeginFrame(dt);
    e.StartAndUpdate();
    world.Update(dt);
    e.RunDueContinuations();
    e.LateUpdate();
    e.EndFrame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }
  // Updates the world alone `n` times by `dt`, without the engine's frame around it (for tests of
  // systems that need no behaviour, continuation or canvas pass).
  void UpdateWorld(int n, float dt) {
    for (int i = 0; i < n; ++i) world.Update(dt);
  }
  // The same for `seconds` of world time, in steps of `dt` (the last step may pass `seconds`).
  void UpdateWorldFor(float seconds, float dt) {
    for (float t = 0; t < seconds; t += dt) world.Update(dt);
  }
  // Runs frames until `done` holds, for at most `seconds`; tells whether it came to hold.
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds; t += tick_) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  // The types of the queued commands, in queue order.
  std::vector<const std::type_info*> Queued() const { return QueuedTypes(world); }
  template <class T>
  bool IsQueued() const {
    for (const auto& cmd : world.cmdSystems())
      if (typeid(*cmd) == typeid(T)) return true;
    return false;
  }
  // Runs command `T` now, on its filters' results, without the queue. Filters that do not hold
  // fail the test, and the command does not run.
  template <class T>
  std::shared_ptr<T> RunNow() {
    auto cmd = std::make_shared<T>();
    cmd->world(&world);
    if (world.SetSystemEntities(*cmd))
      cmd->Execute();
    else
      ADD_FAILURE() << "the filters of the command do not hold";
    return cmd;
  }

  engine::Engine e;
  World world;
  EntityPtr g = world.GetGlobal(0);

 private:
  float tick_;
  WorldRuns runs_;
};

}  // namespace drelmoor::testing
