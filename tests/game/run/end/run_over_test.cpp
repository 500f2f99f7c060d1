// The lift ride up after a run and the hand-over of the run's finds to the replay.

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "framework/gobject_ref.h"
#include "framework/scene_camera.h"
#include "game/digsite/item.h"
#include "game/progression/gold.h"
#include "game/run/end/run_over_animate.h"
#include "game/run/end/run_over_ui.h"
#include "run_end_fixture.h"
#include "toolkit/animators/animator_components.h"
#include "toolkit/sync/render_components.h"
#include "toolkit/sync/sync_position_system.h"
#include "toolkit/tweens/move_to.h"
#include "toolkit/tweens/move_to_system.h"

namespace drelmoor {
namespace {

using engine::GameObject;
using engine::Vec3;

class RunOverAnimateTest : public RunEndFixture {
 protected:
  RunOverAnimateTest() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->position({0.5f, 3, -10});
    camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 9.6f;
    elevator = GameObject::Create("Elevator");
    elevator->position({0, 40, 0});
    elevator->SetActive(false);
    miner = GameObject::Create("player");

    g->Add<GObjectRef>()->objs["Elevator"] = elevator;
    g->Add<SceneCamera>()->main = camera;
    position = g->Add<Position>();
    position->value = {4, -30, 0};
    auto shown = g->Add<RenderdObject>();
    shown->value = miner;
    g->Add<MoveTo>();
    g->Add<ItemCollection>();
    g->Add<Gold>();

    world.AddUpdate<MoveToSystem>();
    world.AddUpdate<SyncPositionSystem>();
  }

  // The entity that moves the lift, while it exists.
  EntityPtr Lift() const {
    for (const EntityPtr& e : world.GetEntities<RenderdObject, MoveTo>())
      if (e != g) return e;
    return nullptr;
  }

  engine::Camera* camera = nullptr;
  GameObject* elevator = nullptr;
  GameObject* miner = nullptr;
  std::shared_ptr<Position> position;
};

void ExpectAt(Vec3 got, Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
  EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST_F(RunOverAnimateTest, TheMinerWaitsOnTheLiftBelowTheScreenThenBothRideUpInOneSecond) {
  world.AddCommand<RunOverAnimate>();
  Frame();
  // Half the visible height below the camera, in the cage of the lift at the shaft's centre
  // (not beside it, wherever the camera stands).
  const Vec3 below{0, 3 - 9.6f, 0};
  ExpectAt(position->value, below);
  EXPECT_TRUE(elevator->activeSelf());
  EntityPtr lift = Lift();
  ASSERT_TRUE(lift);
  ExpectAt(lift->Need<Position>().value, {0, below.y, 0});
  ExpectAt(elevator->position(), {0, below.y, 0});

  // Nothing moves during the half-second wait.
  while (e.time() < RunOverAnimate::kRideDelay - kTick / 2) Frame();
  ExpectAt(position->value, below);

  // Halfway up after half a second of the ride, at the surface after one second.
  while (e.time() < RunOverAnimate::kRideDelay + 0.5 + 2 * kTick) Frame();
  EXPECT_GT(position->value.y, below.y + 2);
  EXPECT_LT(position->value.y, RunOverAnimate::kSurfaceY - 2);
  ASSERT_TRUE(RunUntil([&] { return g->Has<ItemRun>(); }, 1));
  EXPECT_NEAR(e.time(), RunOverAnimate::kRideDelay + RunOverAnimate::kRideTime, 4 * kTick);
  ExpectAt(position->value, {below.x, RunOverAnimate::kSurfaceY, 0});
  ExpectAt(miner->position(), {below.x, RunOverAnimate::kSurfaceY, 0});
  ExpectAt(elevator->position(), {0, RunOverAnimate::kSurfaceY, 0});
  // The lift's entity is gone; its object stays where the ride left it.
  EXPECT_FALSE(world.HasEntity(lift->Id));
  EXPECT_FALSE(elevator->destroyed());
  EXPECT_TRUE(elevator->activeSelf());
}

class RunOverUITest : public RunEndFixture {
 protected:
  RunOverUITest() {
    collection = g->Add<ItemCollection>();
    g->Add<Gold>();
  }
  EntityPtr Label() { return world.AddEntity(); }
  std::shared_ptr<ItemCollection> collection;
};

TEST_F(RunOverUITest, TheReplayGetsEveryKindsLabelsTogetherInTheOrderTheKindsWereFirstFound) {
  EntityPtr a1 = Label(), b1 = Label(), a2 = Label(), c1 = Label(), b2 = Label();
  collection->Add(ItemType::amber, a1);
  collection->Add(ItemType::Boss, b1);
  collection->Add(ItemType::amber, a2);
  collection->Add(static_cast<ItemType>(3), c1);
  collection->Add(ItemType::Boss, b2);
  world.AddCommand<RunOverUI>();
  world.Update(kTick);

  auto run = g->Get<ItemRun>();
  ASSERT_TRUE(run);
  EXPECT_EQ(run->items, (EntityList{a1, a2, b1, b2, c1}));
  EXPECT_EQ(run->idx, 0);
  auto clock = g->Get<TimeCount>();
  ASSERT_TRUE(clock);
  EXPECT_FLOAT_EQ(clock->time, 0.1f);
  EXPECT_TRUE(collection->values.empty());
}

TEST_F(RunOverUITest, ARunWithoutFindsGivesAnEmptyReplay) {
  world.AddCommand<RunOverUI>();
  world.Update(kTick);
  auto run = g->Get<ItemRun>();
  ASSERT_TRUE(run);
  EXPECT_TRUE(run->items.empty());
  EXPECT_TRUE(g->Has<TimeCount>());
}

}  // namespace
}  // namespace drelmoor
