// The start-up command that records the main camera on global entity 0.

#include "framework/scene_camera.h"

#include <gtest/gtest.h>

#include "framework/world.h"
#include "scene_fixture.h"

namespace drelmoor {
namespace {

class SceneCameraAwakeTest : public testing::SceneFixture {
 protected:
  World world;
};

TEST_F(SceneCameraAwakeTest, AddsSceneCameraPointingAtTheMainCamera) {
  auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  world.AddCommand<SceneCameraAwake>();
  world.Update(0.1f);
  auto sceneCamera = world.GetGlobal(0)->Get<SceneCamera>();
  ASSERT_NE(sceneCamera, nullptr);
  EXPECT_EQ(sceneCamera->main.get(), camera);
  EXPECT_EQ(sceneCamera->aspectRatio, 0);
  // Queued again, it fails on the component already there.
  world.AddCommand<SceneCameraAwake>();
  EXPECT_THROW(world.Update(0.1f), DuplicateKeyException);
}

}  // namespace
}  // namespace drelmoor
