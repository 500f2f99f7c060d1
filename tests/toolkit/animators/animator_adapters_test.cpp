// CountShakeAdapter: the rest position comes from the object's place under its parent.

#include "toolkit/animators/animator_adapters.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "support/world_fixture.h"

namespace drelmoor {
namespace {

class CountShakeAdapterTest : public testing::WorldFixture {
 protected:
  // The world runs after the scene adapters' updates.
  CountShakeAdapterTest() : WorldFixture(1.0f / 60, WorldRuns::AfterBehaviours) {}
};

TEST_F(CountShakeAdapterTest, OrgionIsTheParentRelativePositionAndTheRestIsKept) {
  engine::GameObject* parent = engine::GameObject::Create("parent");
  parent->position({10, 5, 0});
  engine::GameObject* obj = engine::GameObject::Create("shaker", parent);
  obj->localPosition({1, 2, 0});
  auto* adapter = obj->AddComponent<CountShakeAdapter>();
  adapter->value = std::make_shared<CountShake>();
  adapter->value->radio = 0.5f;
  adapter->value->range = {3, 6};

  EntityPtr entity = world.AddEntity();
  adapter->Add(entity);
  auto shake = entity->Get<CountShake>();
  ASSERT_EQ(shake, adapter->value);
  EXPECT_EQ(shake->orgion, engine::Vec3(1, 2, 0));
  EXPECT_EQ(shake->radio, 0.5f);
  EXPECT_EQ(shake->range, (engine::Vec2i{3, 6}));
}

}  // namespace
}  // namespace drelmoor
