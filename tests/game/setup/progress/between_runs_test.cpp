// Between runs: the dig site is cleared and the previous run's result list removed.

#include <gtest/gtest.h>

#include "game/setup/progress/clear_pre_data.h"
#include "game/setup/progress/reset_values.h"

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/digsite/dig_count.h"
#include "game/digsite/player.h"
#include "game/setup/tables/hole_config.h"
#include "support/progress_fixture.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor {
namespace {

// Each test here builds the state a finished run leaves behind, runs one command on it and checks
// what remains. ResetValues is given a camera, a grid of cells, depth marks and a count, and must
// leave them ready for the next run. ClearPreData is given a list of result entries and must
// remove both the entities and their scene objects. Scene objects go only when the frame ends, so
// the checks on them follow a Step.
class ResetValuesTest : public testing::ProgressFixture {};

TEST_F(ResetValuesTest, EndsEveryCellAndPutsTheSurfaceBack) {
  engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
  // All three coordinates differ from zero so that the check can tell them apart: x and y go back
  // to 0 and 3, while z keeps its -10.
  cameraObject->position({4, -30, -10});
  g->Add<SceneCamera>()->main = cameraObject->AddComponent<engine::Camera>();
  auto& grounds = *g->Add<Grounds>();
  std::vector<EntityPtr> cells;
  for (int x = 0; x < 3; ++x) {
    EntityPtr cell = world.AddEntity();
    cell->Add<Active>();
    grounds.Set(x, 1, cell);
    cells.push_back(cell);
  }
  auto& meters = *g->Add<MeterMarks>();
  engine::GameObject* mark = engine::GameObject::Create("meter");
  // The reference is held outside the list, because the command empties the list and the test must
  // still see that the object itself was destroyed.
  engine::ObjectRef markRef = mark;
  meters.marks.emplace_back(mark);
  g->Add<DigCount>()->cur = 12;
  g->Add<FlowPlayer>();
  g->Add<HoleConfig>()->entities.push_back(cells[0]);

  Run<ResetValues>();

  for (const EntityPtr& cell : cells) EXPECT_FALSE(cell->Get<Active>()->value);
  EXPECT_TRUE(grounds.values.empty());
  EXPECT_FALSE(g->Has<FlowPlayer>());
  EXPECT_EQ(cameraObject->position(), engine::Vec3(0, 3, -10));
  EXPECT_EQ(g->Get<DigCount>()->cur, 0);
  EXPECT_TRUE(meters.marks.empty());
  e.Step(0);  // destruction lands at the end of the frame
  EXPECT_EQ(markRef.get(), nullptr);
  EXPECT_TRUE(g->Get<HoleConfig>()->entities.empty());
}

TEST_F(ResetValuesTest, IsDroppedWithoutTheGrid) {
  // A count other than zero shows that the command gave up before changing anything, since a reset
  // would leave 0.
  g->Add<DigCount>()->cur = 4;
  Run<ResetValues>();
  EXPECT_EQ(g->Get<DigCount>()->cur, 4);
}

class ClearPreDataTest : public testing::ProgressFixture {};

TEST_F(ClearPreDataTest, RemovesEveryEntryWithItsObject) {
  auto& list = *g->Add<OverHeadUI>();
  g->Add<Player>()->offset = 1;
  std::vector<engine::ObjectRef> objects;
  std::vector<EntityPtr> entries;
  for (ItemType type : {ItemType::amber, ItemType::bone}) {
    engine::GameObject* entry = engine::GameObject::Create("overHead");
    engine::GameObject::Create("item", entry);
    engine::GameObject::Create("num", entry);
    engine::GameObject* tag = engine::GameObject::Create("tag", entry);
    EntityPtr listed = world.AddEntity();
    // The list entry reaches its scene object only through the image on the tag child, so the
    // command has to climb from there to the root. Destroying just the tag would leave the root
    // watched below alive.
    listed->Add<OverHeadPrefabUI>()->headImage = tag->AddComponent<engine::Image>();
    list.Nums[type] = listed;
    objects.emplace_back(entry);
    entries.push_back(listed);
  }

  Run<ClearPreData>();
  e.Step(0);

  EXPECT_TRUE(list.Nums.empty());
  for (const EntityPtr& entry : entries) EXPECT_FALSE(world.HasEntity(entry->Id));
  for (const engine::ObjectRef& o : objects) EXPECT_EQ(o.get(), nullptr);
  EXPECT_EQ(g->Get<Player>()->offset, 0);
}

}  // namespace
}  // namespace drelmoor
