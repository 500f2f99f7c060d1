// The coin burst of the card bonus, in front of the camera.

#include "game/progression/show_add_effect.h"

#include "engine/render/camera.h"
#include "framework/scene_entity.h"
#include "support/economy_fixture.h"
#include "toolkit/sync/sync_adapters.h"

namespace drelmoor {
namespace {

using engine::GameObject;

// Checks where the coin burst appears and that a missing template is harmless. ShowAddEffect runs
// as a command, builds the effect from a registered template and places it relative to the main
// camera, which the fixture puts away from the origin.
class ShowAddEffectTest : public testing::EconomyFixture {
 protected:
  ShowAddEffectTest() {
    AddMotionSystems();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->AddComponent<engine::Camera>();
    cam->position({1, -20, -10});
  }
};

TEST_F(ShowAddEffectTest, TheEffectAppearsJustInFrontOfTheCamera) {
  e.resources().RegisterTemplate(ShowAddEffect::kEffectTemplate, [](GameObject* parent) {
    GameObject* root = GameObject::Create("coins", parent);
    root->AddComponent<SceneEntity>();
    root->AddComponent<PositionAdapter>();
    root->AddComponent<RenderdObjectAdapter>();
    return root;
  });
  world.AddCommand<ShowAddEffect>();
  world.Update(0);
  GameObject* coins = e.FindObject("coins");
  ASSERT_NE(coins, nullptr);
  // The camera is at z -10, so the coins sit one unit ahead with the same x and y.
  EXPECT_EQ(coins->position(), (engine::Vec3{1, -20, -9}));
}

TEST_F(ShowAddEffectTest, WithoutItsTemplateNothingHappens) {
  const size_t count = world.entityCount();
  world.AddCommand<ShowAddEffect>();
  EXPECT_NO_THROW(world.Update(0));
  // An unchanged entity count shows that no half-built effect stays in the world.
  EXPECT_EQ(world.entityCount(), count);
}

}  // namespace
}  // namespace drelmoor
