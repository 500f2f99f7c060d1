// Adapters: the default component when the scene set none, the shared instance otherwise.

#include "framework/cmp_adapter.h"

#include <gtest/gtest.h>

#include "framework/scene_entity.h"
#include "framework/world.h"
#include "scene_fixture.h"

namespace drelmoor {
namespace {

using testing::Tag;

// Runs adapters on a scene object, either by calling Add directly or through SceneEntity::Create,
// and then looks at the entity to see which component instance reached it. Every test gets a fresh
// world and object from the fixture. Speed's non-zero default lets a test recognise a component
// that the adapter made itself.
struct Speed : IComponent {
  float value = 2.5f;
};

class CmpAdapterTest : public testing::SceneFixture {
 protected:
  World world;
  engine::GameObject* obj = engine::GameObject::Create("obj");
};

TEST_F(CmpAdapterTest, UnsetValueAddsADefaultThatTheAdapterKeeps) {
  auto* adapter = obj->AddComponent<CmpAdapter<Speed>>();
  EntityPtr entity = world.AddEntity();
  adapter->Add(entity);
  ASSERT_NE(adapter->value, nullptr);
  EXPECT_EQ(adapter->value->value, 2.5f);
  EXPECT_EQ(entity->Get<Speed>(), adapter->value);
}

TEST_F(CmpAdapterTest, GivenValueIsTheInstanceTheEntityShares) {
  auto* adapter = AddTag(obj, "given");
  auto given = adapter->value;
  EntityPtr entity = world.AddEntity();
  adapter->Add(entity);
  EXPECT_EQ(adapter->value, given);
  // Writing through the entity and reading through `given` tells a shared instance from an equal
  // copy.
  entity->Get<Tag>()->name = "changed";
  EXPECT_EQ(given->name, "changed");
  EXPECT_THROW(adapter->Add(nullptr), std::invalid_argument);
}

TEST_F(CmpAdapterTest, SecondAdapterOfATypeFailsTheBindingAndKeepsTheFirst) {
  obj->AddComponent<SceneEntity>();
  AddTag(obj, "first");
  auto* second = AddTag(obj, "second");
  obj->AddComponent<CmpAdapter<Speed>>();
  EXPECT_THROW(obj->GetComponent<SceneEntity>()->Create(world), DuplicateKeyException);
  // The failed binding is not rolled back: the entity stays in the world with what it had
  // received.
  auto entities = world.GetEntities<Tag>();
  ASSERT_EQ(entities.size(), 1u);
  EXPECT_EQ(entities[0]->Get<Tag>()->name, "first");
  EXPECT_FALSE(entities[0]->Has<Speed>());  // the binding stopped at the second Tag
  // The second adapter was given its world even though its component was refused.
  EXPECT_EQ(second->world, &world);
}

}  // namespace
}  // namespace drelmoor
