// The end of an entity: CountDownRemoveSystem clears Active when the count runs out,
// RemoveRenderdSystem destroys the scene object (carried out at the end of the engine frame) and
// RemoveEntitySystem takes the entity out of the world, all in one frame.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "framework/scene_entity.h"
#include "support/world_fixture.h"
#include "toolkit/animators/animator_adapters.h"
#include "toolkit/animators/time_count_system.h"
#include "toolkit/sync/count_down_remove_system.h"
#include "toolkit/sync/remove_entity_system.h"
#include "toolkit/sync/remove_renderd_system.h"
#include "toolkit/sync/sync_adapters.h"

namespace drelmoor {
namespace {

using engine::GameObject;

// Stands for every system registered between the deactivation and the removal systems.
class ActiveProbeSystem : public UpdateSystem {
 public:
  // Matches entities that have Active, whether its value is true or false, so a deactivated entity
  // is still seen until it leaves the world.
  struct CF : IFilteComponent<Active> {};
  using Filters = FilterSet<CF>;
  // Copies id and flag at the moment this system runs, because the test looks at them only after
  // the removal systems have finished.
  void update(float) override {
    for (const EntityPtr& e : entities()) seen.push_back({e->Id, e->Get<Active>()->value});
  }
  struct Seen {
    uint32_t id;
    bool active;
    // Lets a test compare the whole list at once, so an additional sighting fails it as much as a
    // missing one.
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;
};

class Deactivate : public CommondSystem {
 public:
  struct CF : IFilteComponent<Active> {};
  using Filters = FilterSet<CF>;
  // Acts on `target` alone, not on the entities the filter matches; the target has to be set
  // before the command runs and must have Active.
  void Execute() override { target->Get<Active>()->value = false; }
  EntityPtr target;
};

class RemovalSystemTest : public testing::WorldFixture {
 protected:
  // The world runs after the scene adapters' updates.
  RemovalSystemTest() : WorldFixture(1.0f / 60, WorldRuns::AfterBehaviours) {}
  // The scene object is handled first, while its entity is still in the world. Tests that need
  // other systems add them before calling this, so that those run ahead of the removal in the same
  // frame.
  void RegisterRemoval() {
    world.AddUpdate<RemoveRenderdSystem>();
    world.AddUpdate<RemoveEntitySystem>();
  }
  // Active keeps its default value, which counts as alive: an entity made here stays until a test
  // or a system clears the flag.
  EntityPtr AddRendered(GameObject* obj) {
    EntityPtr entity = world.AddEntity();
    entity->Add<Active>();
    entity->Add<RenderdObject>()->value = obj;
    return entity;
  }
};

TEST_F(RemovalSystemTest, InactiveEntityLosesItsObjectAtTheEndOfTheFrameAndLeavesTheWorld) {
  RegisterRemoval();
  GameObject* obj = GameObject::Create("doomed");
  // A raw pointer cannot tell whether the object still exists; this reference turns false once it
  // is destroyed.
  engine::ObjectRef ref(obj);
  EntityPtr entity = AddRendered(obj);
  EntityPtr alive = AddRendered(GameObject::Create("alive"));
  entity->Get<Active>()->value = false;

  // Updates the world alone instead of calling Frame, so the state between the destroy request and
  // the end of the engine frame can be checked.
  world.Update(0.1f);
  EXPECT_FALSE(world.HasEntity(entity->Id));
  EXPECT_FALSE(entity->Has<RenderdObject>());
  EXPECT_TRUE(entity->Has<Active>());  // components stay readable for whoever holds the entity
  ASSERT_TRUE(ref);                    // still there until the engine frame ends
  EXPECT_TRUE(obj->destroyRequested());
  e.EndFrame();
  EXPECT_FALSE(ref);

  EXPECT_TRUE(world.HasEntity(alive->Id));
  EXPECT_TRUE(alive->Get<RenderdObject>()->value);
}

// Covers both ways of lacking a component: without RenderdObject the entity is still removed, and
// without Active it is left alone.
TEST_F(RemovalSystemTest, InactiveEntityWithoutObjectIsRemovedAndNothingIsDestroyed) {
  RegisterRemoval();
  GameObject* bystander = GameObject::Create("bystander");
  EntityPtr entity = world.AddEntity();
  entity->Add<Active>()->value = false;
  EntityPtr keeper = world.AddEntity();  // no Active: never removed here
  Frame();
  EXPECT_FALSE(world.HasEntity(entity->Id));
  EXPECT_TRUE(world.HasEntity(keeper->Id));
  EXPECT_FALSE(bystander->destroyRequested());
}

TEST_F(RemovalSystemTest, ObjectDestroyedElsewhereStillLetsTheEntityEnd) {
  RegisterRemoval();
  GameObject* obj = GameObject::Create("gone");
  EntityPtr entity = AddRendered(obj);
  obj->Destroy();
  // Carries out the destruction while the entity is still active, so at its deactivation the
  // RenderdObject refers to an object that no longer exists.
  Frame();
  entity->Get<Active>()->value = false;
  Frame();
  EXPECT_FALSE(world.HasEntity(entity->Id));
  EXPECT_FALSE(entity->Has<RenderdObject>());
}

TEST_F(RemovalSystemTest, EntityDeactivatedByACommandIsSeenByLaterSystemsThatFrame) {
  auto probe = world.AddUpdate<ActiveProbeSystem>();
  RegisterRemoval();
  GameObject* obj = GameObject::Create("obj");
  engine::ObjectRef ref(obj);
  EntityPtr entity = AddRendered(obj);
  auto command = std::make_shared<Deactivate>();
  command->target = entity;
  world.AddCommand(command);
  Frame();
  // One entry with false proves two things: the command ran before the probe, and the entity was
  // still in the world when the probe ran.
  EXPECT_EQ(probe->seen, (std::vector<ActiveProbeSystem::Seen>{{entity->Id, false}}));
  EXPECT_FALSE(world.HasEntity(entity->Id));
  EXPECT_FALSE(ref);
}

TEST_F(RemovalSystemTest, TemplateWithCountDownRemoveEndsInTheFrameItsTimeIsReached) {
  // Counting, clearing Active and removing are registered in the order they depend on each other,
  // so the whole chain completes within one frame.
  world.AddUpdate<TimeCountSystem>();
  world.AddUpdate<CountDownRemoveSystem>();
  RegisterRemoval();

  GameObject* obj = GameObject::Create("popup");
  engine::ObjectRef ref(obj);
  auto* binding = obj->AddComponent<SceneEntity>();
  obj->AddComponent<RenderdObjectAdapter>();
  obj->AddComponent<ActiveAdapter>();
  obj->AddComponent<TimeCountAdapter>();  // time 1, speed 1
  obj->AddComponent<CountDownRemoveAdapter>();
  // Called once the adapters are attached, since the entity gets its components from them.
  EntityPtr entity = binding->Create(world);

  // Steps of 0.25 have no rounding error: three make 0.75, short of the time of 1, and the fourth
  // reaches it exactly.
  for (int frame = 1; frame <= 3; ++frame) {
    Frame(0.25f);
    ASSERT_TRUE(world.HasEntity(entity->Id)) << "frame " << frame;
    EXPECT_TRUE(entity->Get<Active>()->value);
  }
  Frame(0.25f);
  EXPECT_FALSE(entity->Get<Active>()->value);
  EXPECT_FALSE(world.HasEntity(entity->Id));
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace drelmoor
