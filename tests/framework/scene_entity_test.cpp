// Binding a scene object's adapters to an entity, at once and deferred frame by frame.

#include "framework/scene_entity.h"

#include <gtest/gtest.h>

#include "framework/world.h"
#include "scene_fixture.h"

namespace drelmoor {
namespace {

using testing::Tag;

// Binds one scene object's adapters to an entity in a local World, either all at once on a new
// entity with Create or step by step on a given one with AddWithContine. Component counts and the
// adapters' world pointers show how far binding got, and isOver whether the deferred form
// finished.
struct Other : IComponent {};
struct Third : IComponent {};

class SceneEntityTest : public testing::SceneFixture {
 protected:
  SceneEntityTest() {
    obj = engine::GameObject::Create("obj");
    scene = obj->AddComponent<SceneEntity>();
  }
  World world;
  engine::GameObject* obj;
  SceneEntity* scene;
};

TEST_F(SceneEntityTest, CreateBindsOnlyTheObjectsOwnAdapters) {
  auto* tag = AddTag(obj, "obj");
  obj->AddComponent<CmpAdapter<Other>>();
  auto* child = engine::GameObject::Create("child", obj);
  AddTag(child, "child");
  // Third exists on the child alone, so finding it on the entity would mean that Create had
  // descended.
  child->AddComponent<CmpAdapter<Third>>();

  EntityPtr entity = scene->Create(world);
  ASSERT_TRUE(world.HasEntity(entity->Id));
  EXPECT_EQ(entity->components().size(), 2u);
  EXPECT_EQ(entity->Get<Tag>()->name, "obj");
  EXPECT_TRUE(entity->Has<Other>());
  EXPECT_FALSE(entity->Has<Third>());
  EXPECT_EQ(tag->world, &world);
  EXPECT_EQ(child->GetComponent<CmpAdapter<Third>>()->world, nullptr);
}

TEST_F(SceneEntityTest, DeferredBindingAddsOneAdapterPerFrame) {
  AddTag(obj, "obj");
  obj->AddComponent<CmpAdapter<Other>>();
  obj->AddComponent<CmpAdapter<Third>>();
  EntityPtr entity = world.AddEntity();

  scene->AddWithContine(world, entity);
  EXPECT_EQ(entity->components().size(), 1u);
  Step();
  EXPECT_EQ(entity->components().size(), 2u);
  Step();
  EXPECT_EQ(entity->components().size(), 3u);
  // The call and two frames bind all three adapters, but isOver turns true one frame later.
  EXPECT_FALSE(scene->isOver);
  Step();
  EXPECT_TRUE(scene->isOver);
  EXPECT_EQ(obj->GetComponent<CmpAdapter<Third>>()->world, &world);
}

TEST_F(SceneEntityTest, DeferredBindingStopsAtAFailureWithoutEndingTheFrame) {
  AddTag(obj, "first");
  AddTag(obj, "second");
  obj->AddComponent<CmpAdapter<Other>>();
  EntityPtr entity = world.AddEntity();
  scene->AddWithContine(world, entity);
  Step();  // the second Tag fails here
  Step();
  Step();
  // Stays false after a failure, so isOver cannot tell a stopped binding from one still in
  // progress.
  EXPECT_FALSE(scene->isOver);
  EXPECT_EQ(entity->Get<Tag>()->name, "first");
  EXPECT_FALSE(entity->Has<Other>());
}

}  // namespace
}  // namespace drelmoor
