// Cavities: they open as far as their cells exist, complete when the rest is generated, and
// leave the list once complete or unmarked.

#include "game/digsite/dig/create_hole_system.h"

#include <gtest/gtest.h>

#include "dig_fixture.h"

namespace drelmoor::testing {
namespace {

class CreateHoleSystemTest : public DigFixture {
 protected:
  CreateHoleSystemTest() { world.AddUpdate<CreateHoleSystem>(); }

  EntityPtr Mark(int x, int y, int kind) {
    EntityPtr anchor = At(x, y) ? At(x, y) : MakeCell(x, y);
    anchor->Add<HoleType>()->type = kind;
    holes->entities.push_back(anchor);
    return anchor;
  }
};

TEST_F(CreateHoleSystemTest, ACavityOpensPartiallyAndCompletesWhenItsCellsAppear) {
  // Kind 3 opens (0, 0), (1, 0) and (0, 1); the last one is not generated yet.
  MakeCell(6, 5);
  GiveFind(At(6, 5), ItemType::gold1);
  engine::GameObject* find = FindObjectOf(At(6, 5));
  EntityPtr anchor = Mark(5, 5, 3);

  world.Update(0.016f);
  EXPECT_TRUE(anchor->Has<Digged>());
  EXPECT_TRUE(At(6, 5)->Has<Digged>());
  EXPECT_FALSE(At(6, 5)->Has<Item>());
  EXPECT_TRUE(find->destroyRequested());
  ASSERT_EQ(holes->entities.size(), 1u);

  MakeCell(5, 6);
  world.Update(0.016f);
  EXPECT_TRUE(At(5, 6)->Has<Digged>());
  EXPECT_EQ(holes->entities.size(), 1u);  // noticed as complete on the next pass
  world.Update(0.016f);
  EXPECT_TRUE(holes->entities.empty());
}

TEST_F(CreateHoleSystemTest, OpeningStopsAtTheFirstMissingCellOfTheShape) {
  // Kind 3 with (1, 0) missing: (0, 1) exists but waits for it.
  MakeCell(5, 6);
  Mark(5, 5, 3);
  world.Update(0.016f);
  EXPECT_TRUE(At(5, 5)->Has<Digged>());
  EXPECT_FALSE(At(5, 6)->Has<Digged>());
  MakeCell(6, 5);
  world.Update(0.016f);
  EXPECT_TRUE(At(5, 6)->Has<Digged>());
}

TEST_F(CreateHoleSystemTest, KindSevenOpensTheFourNeighboursOnly) {
  MakeSquare(4, 4, 6, 6);
  Mark(5, 5, 7);
  world.Update(0.016f);
  for (auto [x, y] : {std::pair{5, 6}, {5, 4}, {6, 5}, {4, 5}})
    EXPECT_TRUE(At(x, y)->Has<Digged>());
  EXPECT_FALSE(At(5, 5)->Has<Digged>());
  EXPECT_FALSE(At(6, 6)->Has<Digged>());
}

TEST_F(CreateHoleSystemTest, UnmarkedAndUnknownCavitiesLeaveTheListUntouched) {
  MakeSquare(4, 4, 6, 6);
  EntityPtr cleaned = Mark(5, 5, 1);
  cleaned->Remove<HoleType>();  // the shaft cleaned it
  Mark(4, 4, 12);
  holes->entities.push_back(nullptr);
  EntityPtr kept = Mark(6, 4, 0);
  world.Update(0.016f);
  ASSERT_EQ(holes->entities.size(), 1u);
  EXPECT_EQ(holes->entities[0], kept);
  EXPECT_FALSE(At(5, 5)->Has<Digged>());
  EXPECT_FALSE(At(5, 6)->Has<Digged>());
  EXPECT_FALSE(At(4, 4)->Has<Digged>());
  EXPECT_TRUE(kept->Has<Digged>());
}

}  // namespace
}  // namespace drelmoor::testing
