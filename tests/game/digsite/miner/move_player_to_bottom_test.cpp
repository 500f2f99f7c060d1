// The lift ride down the starting shaft: where it lands for an even and an odd shaft, the drop
// onto the floor and the tap handler after it, and the camera that comes down to the miner.

#include "game/digsite/miner/move_player_to_bottom.h"

#include "engine/render/camera.h"
#include "framework/gobject_ref.h"
#include "framework/scene_camera.h"
#include "game/digsite/energy.h"
#include "game/digsite/first_digging.h"
#include "game/digsite/miner/flow_player_system.h"
#include "game/digsite/miner/sync_flow_offset_system.h"
#include "game/digsite/miner/touch_to_move.h"
#include "game/run/start/grade_ui.h"
#include "miner_fixture.h"
#include "toolkit/animators/added_value_system.h"
#include "toolkit/sync/sync_position_system.h"
#include "toolkit/tweens/move_to_system.h"

namespace drelmoor::testing {
namespace {

class MovePlayerToBottomTest : public MinerFixture {
 protected:
  MovePlayerToBottomTest() {
    digging = g->Add<FirstDigging>();
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->localPosition({0, 3, -10});
    camera = cam->AddComponent<engine::Camera>();
    g->Add<SceneCamera>()->main = camera;
    lift = engine::GameObject::Create("Elevator");
    engine::GameObject::Create("elevatorCable", lift);
    g->Add<GObjectRef>()->objs["Elevator"] = engine::ObjectRef(lift);
    // The frame's order: tweens, the camera follow, the offset copy, the animated values.
    world.AddUpdate<MoveToSystem>();
    world.AddUpdate<FlowPlayerSystem>();
    world.AddUpdate<SyncFlowOffsetSystem>();
    world.AddUpdate<SyncPositionSystem>();
    world.AddUpdate<AddedValueSystem>();
  }
  void Ride(int depth) {
    digging->depth = depth;
    world.AddCommand<MovePlayerToBottom>();
    world.Update(0);
  }
  // The entities shown on a scene object and moved by a tween: the lift during its ride.
  EntityList Lifts() const { return world.GetEntities<RenderdObject, MoveTo>(); }
  float CameraY() const { return camera->gameObject()->position().y; }

  std::shared_ptr<FirstDigging> digging;
  engine::Camera* camera = nullptr;
  engine::GameObject* lift = nullptr;
};

TEST_F(MovePlayerToBottomTest, TheLiftAndTheMinerRideToTheFloorCellsCentreHeight) {
  struct Case {
    int depth;
    engine::Vec2i cell;
    float aboveCentre;  // of the miner's cell, where the ride ends
  };
  for (const Case c : {Case{6, {3, 3}, 0.2f}, Case{7, {3, 3}, 0.2f - 1.45f}}) {
    SCOPED_TRACE(c.depth);
    // Back at the surface, as the start screen puts them.
    lift->SetActive(true);
    lift->position({0, 0, 0});
    position->value = {0, 0, 0};
    move->Clear();
    toucher->ClearEvent();
    Ride(c.depth);
    EXPECT_EQ(player->curPos, c.cell);
    const engine::Vec2 centre = grounds->GetWPos(c.cell);
    const engine::Vec3 t{centre.x, centre.y + c.aboveCentre, 0};
    ASSERT_EQ(move->datas.size(), 1u);
    EXPECT_NEAR(move->datas[0].end.y, t.y, 1e-5f);
    EXPECT_FLOAT_EQ(move->datas[0].duration, 2);
    EXPECT_FALSE(move->datas[0].ease);  // linear
    // The lift is an entity for the ride, tweened to the same point.
    const EntityList lifts = Lifts();
    ASSERT_EQ(lifts.size(), 1u);
    EXPECT_EQ(lifts[0]->Need<RenderdObject>().value.get(), lift);
    ASSERT_EQ(lifts[0]->Need<MoveTo>().datas.size(), 1u);
    EXPECT_EQ(lifts[0]->Need<MoveTo>().datas[0].end, move->datas[0].end);

    for (int i = 0; i < 4; ++i) world.Update(0.25f);
    EXPECT_NEAR(lift->position().y, position->value.y, 1e-4f);  // together, half way down
    EXPECT_LT(position->value.y, 0);
    for (int i = 0; i < 4; ++i) world.Update(0.25f);  // the rest of the 2 s ride
    EXPECT_FALSE(lift->activeSelf());
    EXPECT_TRUE(Lifts().empty());
    // The drop onto the floor: 0.2 lower in 0.2 s, eased.
    ASSERT_EQ(move->datas.size(), 2u);
    EXPECT_NEAR(move->datas[1].end.y, t.y - 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(move->datas[1].duration, 0.2f);
    EXPECT_TRUE(move->datas[1].ease);
    EXPECT_FALSE(toucher->onStart);
    world.Update(0.25f);  // lands and queues the tap handler
    EXPECT_EQ(Queued<TouchToMove>(), 1);
    world.Update(0);
    EXPECT_TRUE(toucher->onStart);
    EXPECT_NEAR(position->value.y, t.y - 0.2f, 1e-5f);
  }
}

TEST_F(MovePlayerToBottomTest, TheCameraComesDownToOneUnitAboveTheMiner) {
  Ride(6);
  ASSERT_TRUE(g->Has<FlowPlayer>());
  EXPECT_EQ(g->Need<FlowPlayer>().offset, (engine::Vec3{0, 3, 0}));
  const AnimAddedValue& height = g->Need<AnimAddedValue>();
  EXPECT_FLOAT_EQ(height.add, 2);
  EXPECT_FLOAT_EQ(height.value, 3);
  EXPECT_EQ(height.dir, -1);
  EXPECT_FLOAT_EQ(height.speed, 1);

  // The height shrinks by one unit per second; each frame the camera sits at the miner's new
  // position plus the height copied in the frame before, keeping its own depth.
  float copied = 3;
  for (int frame = 1; frame <= 10; ++frame) {
    SCOPED_TRACE(frame);
    world.Update(0.25f);
    EXPECT_NEAR(CameraY(), position->value.y + copied, 1e-4f);
    EXPECT_FLOAT_EQ(camera->gameObject()->position().z, -10);
    if (frame <= 8) {
      EXPECT_NEAR(g->Need<AnimAddedValue>().value, 3 - 0.25f * frame, 1e-5f);
    }
    copied = g->Need<FlowPlayer>().offset.y;
  }
  // Done, the animated height has left and the camera stays one unit above the miner.
  EXPECT_FALSE(g->Has<AnimAddedValue>());
  EXPECT_NEAR(copied, 1, 1e-5f);
}

TEST_F(MovePlayerToBottomTest, NoTapHintLandsOverAutoDigStartedDuringTheRide) {
  engine::GameObject* hint = engine::GameObject::Create("digHint");
  hint->SetActive(false);
  auto grade = g->Add<GradeUI>();
  grade->grade = engine::ObjectRef(hint);
  grade->_count = 0;
  Ride(4);
  g->Add<AutoDig>();
  for (int i = 0; i < 12; ++i) world.Update(0.25f);
  EXPECT_TRUE(toucher->onStart);
  EXPECT_FALSE(hint->activeSelf());
}

TEST_F(MovePlayerToBottomTest, WithoutALiftTheMinerRidesAlone) {
  g->Need<GObjectRef>().objs.clear();
  Ride(4);
  EXPECT_TRUE(Lifts().empty());
  for (int i = 0; i < 10; ++i) world.Update(0.25f);
  EXPECT_TRUE(toucher->onStart);
}

}  // namespace
}  // namespace drelmoor::testing
