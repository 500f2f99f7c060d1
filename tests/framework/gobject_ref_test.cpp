// Named scene-object references and the adapter that fills them.

#include "framework/gobject_ref.h"

#include <gtest/gtest.h>

#include "framework/gameobject_reference_adapter.h"
#include "framework/world.h"
#include "scene_fixture.h"

namespace drelmoor {
namespace {

// Checks name lookup in GObjectRef and the way GameobjectReferenceAdapter fills one. The first
// test writes the name table directly and reads it back as an object and as a behaviour. The
// adapter tests list scene objects, call Add on an entity of a local World and inspect the
// component the entity then carries.
struct Marker : engine::Behaviour {};

class GObjectRefTest : public testing::SceneFixture {};

TEST_F(GObjectRefTest, GetFindsObjectsAndBehavioursByName) {
  auto* ui = engine::GameObject::Create("GameUI");
  auto* marker = ui->AddComponent<Marker>();
  GObjectRef refs;
  refs.objs["GameUI"] = ui;
  EXPECT_EQ(refs.Get("GameUI"), ui);
  EXPECT_EQ(refs.Get<Marker>("GameUI"), marker);
  EXPECT_EQ(refs.Get("StartUI"), nullptr);
  EXPECT_EQ(refs.Get<Marker>("StartUI"), nullptr);
  // SceneFixture is no behaviour of the object, so the typed lookup gives null, just as an unknown
  // name does.
  EXPECT_EQ(refs.Get<testing::SceneFixture>("GameUI"), nullptr);

  ui->Destroy();
  Step();
  EXPECT_EQ(refs.Get("GameUI"), nullptr);
}

class GameobjectReferenceAdapterTest : public testing::SceneFixture {
 protected:
  World world;
  engine::GameObject* holder = engine::GameObject::Create("holder");
  GameobjectReferenceAdapter* adapter = holder->AddComponent<GameobjectReferenceAdapter>();
};

TEST_F(GameobjectReferenceAdapterTest, BindsListedObjectsSkippingEmptyEntries) {
  auto* canvas = engine::GameObject::Create("Canvas");
  auto* elevator = engine::GameObject::Create("Elevator", canvas);
  engine::ObjectRef dead = engine::GameObject::Create("dead");
  dead->Destroy();
  Step();
  // A value set beforehand shows that Add replaces it: entity and adapter end up sharing a new
  // table without "old".
  auto stale = std::make_shared<GObjectRef>();
  stale->objs["old"] = canvas;
  adapter->value = stale;
  adapter->objects = {canvas, nullptr, dead, elevator};
  ASSERT_FALSE(dead);

  EntityPtr entity = world.AddEntity();
  adapter->Add(entity);
  auto refs = entity->Get<GObjectRef>();
  ASSERT_NE(refs, nullptr);
  EXPECT_NE(refs, stale);
  EXPECT_EQ(refs, adapter->value);
  // Of four entries, the null and the destroyed one are skipped, which leaves two.
  EXPECT_EQ(refs->objs.size(), 2u);
  EXPECT_EQ(refs->Get("Canvas"), canvas);
  EXPECT_EQ(refs->Get("Elevator"), elevator);
  EXPECT_EQ(refs->Get("old"), nullptr);
}

TEST_F(GameobjectReferenceAdapterTest, TwoObjectsWithOneNameFailTheBinding) {
  adapter->objects = {engine::GameObject::Create("player"), engine::GameObject::Create("player")};
  EntityPtr entity = world.AddEntity();
  EXPECT_THROW(adapter->Add(entity), DuplicateKeyException);
  // The exception leaves no partly filled table on the entity.
  EXPECT_FALSE(entity->Has<GObjectRef>());
}

}  // namespace
}  // namespace drelmoor
