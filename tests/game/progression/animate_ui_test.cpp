// The pop-up panels' drop-in from below.

#include "game/progression/animate_ui.h"

#include "support/economy_fixture.h"

namespace drelmoor {
namespace {

// Follows a panel that AnimateUI drops in from one screen height below, driven by an entity that
// lives only as long as the motion. The motion systems added here must be in the world, since the
// frames do the moving.
class AnimateUITest : public testing::EconomyFixture {
 protected:
  AnimateUITest() { AddMotionSystems(); }
};

TEST_F(AnimateUITest, ThePanelStartsAScreenBelowLandsInPlaceAndTheEntityGoes) {
  e.screenSize({1080, 2000});
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  engine::GameObject* panel = engine::GameObject::Create("panel", canvas);
  panel->localPosition({30, 40, 0});
  int landed = 0;
  EntityPtr entity = AnimateUI::Animate(world, panel, [&] { ++landed; });
  ASSERT_TRUE(entity);
  const size_t count = world.entityCount();

  world.Update(0);
  // The panel's own place of (30, 40) is not kept: it starts from x 0 and lands on the origin.
  EXPECT_EQ(panel->localPosition(), (engine::Vec3{0, -2000, 0}));
  Frames(15);  // 0.75 s
  EXPECT_LT(panel->localPosition().y, 0);
  EXPECT_EQ(landed, 0);
  // Two more frames of 0.05 s bring the time to 0.85 s, past the landing.
  Frames(2);
  EXPECT_EQ(panel->localPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(landed, 1);
  EXPECT_FALSE(world.HasEntity(entity->Id));
  EXPECT_EQ(world.entityCount(), count - 1);
  EXPECT_FALSE(panel->destroyRequested());
  // Further frames must neither repeat the callback nor move the panel.
  Frames(5);
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(panel->localPosition(), (engine::Vec3{0, 0, 0}));
}

TEST_F(AnimateUITest, WithoutAPanelTheCallbackRunsAtOnce) {
  int landed = 0;
  EXPECT_EQ(AnimateUI::Animate(world, nullptr, [&] { ++landed; }), nullptr);
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(AnimateUI::Animate(world, nullptr), nullptr);
}

}  // namespace
}  // namespace drelmoor
