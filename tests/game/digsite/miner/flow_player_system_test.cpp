// The camera follow: the exact placement of the per-frame system and the smoothing behaviour.

#include "game/digsite/miner/flow_player_system.h"

#include "engine/render/camera.h"
#include "framework/scene_camera.h"
#include "game/digsite/miner/camera_flow_player.h"
#include "miner_fixture.h"

namespace drelmoor::testing {
namespace {

class FlowPlayerTest : public MinerFixture {
 protected:
  FlowPlayerTest() {
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->localPosition({0, 10, -10});
    camera = cam->AddComponent<engine::Camera>();
    g->Add<SceneCamera>()->main = camera;
    position->value = {2, 3, 0};
  }
  engine::Vec3 CameraAt() const { return camera->gameObject()->position(); }

  engine::Camera* camera = nullptr;
};

TEST_F(FlowPlayerTest, TheSystemPutsTheCameraAtTheMinerPlusTheOffset) {
  world.AddUpdate<FlowPlayerSystem>();
  world.Update(0.1f);
  EXPECT_EQ(CameraAt(), (engine::Vec3{0, 10, -10}));  // no run followed yet
  g->Add<FlowPlayer>()->offset = {0.5f, 1.5f, 7};
  world.Update(0.1f);
  EXPECT_EQ(CameraAt(), (engine::Vec3{2.5f, 4.5f, -10}));  // the camera keeps its depth
}

TEST_F(FlowPlayerTest, TheSmoothingMovesTheCameraPartOfTheWayEachFrame) {
  ShareWorld();
  auto* smooth = engine::GameObject::Create("follow")->AddComponent<CameraFlowPlayer>();
  smooth->LateUpdate(0.1f);
  EXPECT_EQ(CameraAt(), (engine::Vec3{0, 10, -10}));  // no run followed yet
  g->Add<FlowPlayer>();
  // Toward (2, 4): 1/28 s covers half the way.
  smooth->LateUpdate(1.0f / 28);
  EXPECT_NEAR(CameraAt().x, 1, 1e-5f);
  EXPECT_NEAR(CameraAt().y, 7, 1e-5f);
  EXPECT_FLOAT_EQ(CameraAt().z, -10);
  // A long frame reaches the target and does not overshoot it.
  smooth->LateUpdate(0.1f);
  EXPECT_NEAR(CameraAt().x, 2, 1e-5f);
  EXPECT_NEAR(CameraAt().y, 4, 1e-5f);
}

}  // namespace
}  // namespace drelmoor::testing
