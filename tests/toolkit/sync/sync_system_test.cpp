// SyncPositionSystem and SyncScaleSystem: world or parent-relative positions, scales always
// relative to the parent, and objects destroyed behind the entity's back.

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "support/world_fixture.h"
#include "toolkit/sync/sync_position_system.h"
#include "toolkit/sync/sync_scale_system.h"

namespace drelmoor {
namespace {

using engine::GameObject;
using engine::Vec3;

// Binds entities to child objects of one shared parent, runs a frame and checks what the two sync
// systems wrote to the objects. The parent's offset of 10 along x separates world placement from
// parent-relative placement.
class SyncSystemTest : public testing::WorldFixture {
 protected:
  // The world runs after the scene adapters' updates.
  SyncSystemTest() : WorldFixture(1.0f / 60, WorldRuns::AfterBehaviours) {
    world.AddUpdate<SyncScaleSystem>();
    world.AddUpdate<SyncPositionSystem>();
    parent->position({10, 0, 0});
  }

  struct Bound {
    EntityPtr entity;
    GameObject* obj;
  };
  // The object always hangs under `parent`, also when `useLocal` is false; the flag only changes
  // how the position is read.
  Bound Bind(bool useLocal, Vec3 position, Vec3 scale) {
    Bound b{world.AddEntity(), GameObject::Create("child", parent)};
    b.entity->Add<Position>()->value = position;
    b.entity->Add<Scale>()->value = scale;
    auto renderd = b.entity->Add<RenderdObject>();
    renderd->useLocal = useLocal;
    renderd->value = b.obj;
    return b;
  }

  // Created after the base class has set up the engine and before the constructor body moves it.
  GameObject* parent = GameObject::Create("parent");
};

TEST_F(SyncSystemTest, UseLocalPlacesThePositionUnderTheParentOtherwiseInTheWorld) {
  struct Case {
    bool useLocal;
    Vec3 world;
  };
  // The same value (1, 2, 0) lands at x = 10 + 1 = 11 when taken as local and at x = 1 when taken
  // as world.
  for (const Case& c : {Case{true, {11, 2, 0}}, Case{false, {1, 2, 0}}}) {
    SCOPED_TRACE(c.useLocal ? "useLocal" : "world");
    Bound b = Bind(c.useLocal, {1, 2, 0}, {1, 1, 1});
    Frame();
    EXPECT_EQ(b.obj->position(), c.world);
  }
}

TEST_F(SyncSystemTest, ScaleIsParentRelativeAlsoWithoutUseLocal) {
  parent->localScale({2, 2, 1});
  Bound b = Bind(false, {0, 0, 0}, {0.5f, 3, 1});
  Frame();
  EXPECT_EQ(b.obj->localScale(), Vec3(0.5f, 3, 1));
  // Parent scale times own scale: 2 · 0.5 = 1 and 2 · 3 = 6.
  EXPECT_EQ(b.obj->lossyScale(), Vec3(1, 6, 1));
}

TEST_F(SyncSystemTest, EntityWhoseObjectWasDestroyedIsSkippedAndOthersStillSync) {
  Bound gone = Bind(false, {1, 1, 0}, {1, 1, 1});
  Bound kept = Bind(false, {4, 5, 0}, {2, 2, 1});
  gone.obj->Destroy();
  Frame();
  // The component stays on the entity, but its reference is empty after the frame that destroyed
  // the object.
  ASSERT_FALSE(gone.entity->Get<RenderdObject>()->value);
  gone.entity->Get<Position>()->value = {7, 7, 7};
  kept.entity->Get<Position>()->value = {6, 6, 0};
  Frame();
  EXPECT_EQ(kept.obj->position(), Vec3(6, 6, 0));
  EXPECT_EQ(kept.obj->localScale(), Vec3(2, 2, 1));
}

}  // namespace
}  // namespace drelmoor
