// Entities made from scene-entity templates.

#include "framework/world_ex.h"

#include <gtest/gtest.h>

#include "framework/scene_entity.h"
#include "framework/world.h"
#include "scene_fixture.h"

namespace drelmoor {
namespace {

using testing::Tag;

// Makes entities from templates registered by path. The "spark" factory marks its object with
// SceneEntity and gives it a Tag adapter, so WorldEx::AddEntity can bind it; "bare" lacks the
// marker and is refused like an unknown path.
class WorldExTest : public testing::SceneFixture {
 protected:
  WorldExTest() {
    e.resources().RegisterTemplate("Prefabs/spark", [](engine::GameObject* parent) {
      auto* root = engine::GameObject::Create("spark", parent);
      root->AddComponent<SceneEntity>();
      AddTag(root, "spark");
      return root;
    });
    e.resources().RegisterTemplate("Prefabs/bare", [](engine::GameObject* parent) {
      return engine::GameObject::Create("bare", parent);
    });
  }
  World world;
};

TEST_F(WorldExTest, EachCallMakesANewBoundCopyOfTheTemplate) {
  EntityPtr first = WorldEx::AddEntity(world, "Prefabs/spark");
  EntityPtr second = WorldEx::AddEntity(world, "Prefabs/spark");
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first->Id, second->Id);
  EXPECT_TRUE(world.HasEntity(first->Id));
  ASSERT_NE(first->Get<Tag>(), nullptr);
  EXPECT_EQ(first->Get<Tag>()->name, "spark");
  // The factory runs again for the second call, so the entities do not share a Tag.
  EXPECT_NE(first->Get<Tag>(), second->Get<Tag>());
  // Both copies stay in the scene as roots.
  EXPECT_EQ(e.scene().roots().size(), 2u);
}

TEST_F(WorldExTest, MissingOrUnmarkedTemplateRaisesNotFound) {
  const size_t before = world.entities().size();
  EXPECT_THROW(WorldEx::AddEntity(world, "Prefabs/none"), NotFoundEntitiyPrefabException);
  EXPECT_THROW(WorldEx::AddEntity(world, "Prefabs/bare"), NotFoundEntitiyPrefabException);
  // Neither failure leaves an entity behind.
  EXPECT_EQ(world.entities().size(), before);
  // After this frame no "bare" object may remain in the scene either.
  Step();
  EXPECT_TRUE(e.scene().roots().empty());
}

}  // namespace
}  // namespace drelmoor
