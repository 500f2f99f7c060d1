// The scene adapters of render sync: values read from the object at binding, the object filled
// in when the adapter names none.

#include "toolkit/sync/sync_adapters.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "support/world_fixture.h"

namespace drelmoor {
namespace {

using engine::GameObject;
using engine::Vec3;

class SyncAdaptersTest : public testing::WorldFixture {
 protected:
  // The world runs after the scene adapters' updates.
  SyncAdaptersTest() : WorldFixture(1.0f / 60, WorldRuns::AfterBehaviours) {
    parent->position({10, 0, 0});
    parent->localScale({2, 2, 1});
    obj->localPosition({1, 2, 0});
    obj->localScale({0.5f, 0.25f, 1});
  }
  GameObject* parent = GameObject::Create("parent");
  GameObject* obj = GameObject::Create("obj", parent);
  EntityPtr entity = world.AddEntity();
};

TEST_F(SyncAdaptersTest, PositionAndScaleAreReadFromTheObjectWhenBound) {
  auto* position = obj->AddComponent<PositionAdapter>();
  auto stale = std::make_shared<Position>();
  stale->value = {99, 99, 99};
  position->value = stale;
  obj->AddComponent<ScaleAdapter>()->Add(entity);
  position->Add(entity);

  ASSERT_NE(entity->Get<Position>(), nullptr);
  EXPECT_NE(entity->Get<Position>(), stale);                  // a new Position replaces the one set
  EXPECT_EQ(entity->Get<Position>()->value, Vec3(12, 4, 0));  // world, parent scale applied
  EXPECT_EQ(entity->Get<Scale>()->value, Vec3(0.5f, 0.25f, 1));
}

TEST_F(SyncAdaptersTest, RenderdObjectFallsBackToItsOwnObjectAndKeepsAGivenOne) {
  auto* own = obj->AddComponent<RenderdObjectAdapter>();
  own->value = std::make_shared<RenderdObject>();
  own->value->useLocal = true;
  own->Add(entity);
  auto renderd = entity->Get<RenderdObject>();
  ASSERT_EQ(renderd, own->value);
  EXPECT_EQ(renderd->value.get(), obj);
  EXPECT_TRUE(renderd->useLocal);

  GameObject* other = GameObject::Create("other");
  auto* given = obj->AddComponent<RenderdObjectAdapter>();
  given->value = std::make_shared<RenderdObject>();
  given->value->value = other;
  EntityPtr second = world.AddEntity();
  given->Add(second);
  EXPECT_EQ(second->Get<RenderdObject>()->value.get(), other);
}

}  // namespace
}  // namespace drelmoor
