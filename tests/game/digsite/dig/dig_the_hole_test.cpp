// The starting shaft: open centre cells, straight side walls, the floor for odd and even depths,
// the cleaning of what lay there and the fillets in the bottom corners.

#include "game/digsite/dig/dig_the_hole.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "dig_fixture.h"

namespace drelmoor::testing {
namespace {

using Cell = std::pair<int, int>;

// Cuts shafts of several depths into a square of fresh cells and compares the resulting grid with
// tables of expected cells. Opened cells turn inactive, wall and floor cells stay active but are
// cut in part, and the ground around them must stay whole. DigTheHole takes its depth from
// digging->depth, so each test sets that before running it. Cells belong to one grid and are
// rebuilt where a clean start matters, while the two fillets in grounds->conners outlive a run.
struct Cut {
  Cell cell;
  // (1, 1) is a whole cell; a side wall halves x, the floor halves y, and a corner of an even
  // shaft halves both.
  engine::Vec2 halfValue;
  // x is 0 on the right wall and 1 on the left, y is 1 on the floor; the left corner (3, 1)
  // combines them into (1, 1).
  engine::Vec2 halfDir;
};

struct ShaftCase {
  int depth;
  std::set<Cell> open;
  std::vector<Cut> cuts;
};

class DigTheHoleTest : public DigFixture {
 protected:
  DigTheHoleTest() { MakeSquare(-4, -4, 7, 7); }

  std::set<Cell> InactiveCells() const {
    std::set<Cell> out;
    for (const auto& [key, cell] : grounds->values)
      if (!cell->Get<Active>()->value) out.insert({cell->Get<Id>()->x, cell->Get<Id>()->y});
    return out;
  }
};

TEST_F(DigTheHoleTest, OpensTheCentreAndCutsWallsAndFloorForOddAndEvenDepths) {
  // Both tables follow one rule: a cell is open when |x - y| <= 1 and 0 <= x + y < depth, the
  // walls are the cells with |x - y| = 2 beside them, and the floor is the row x + y = depth.
  // Depth 3 therefore ends on two cells, (2, 1) and (1, 2), and depth 4 on the centre cell (2, 2)
  // with a corner on either side.
  const ShaftCase cases[] = {
      {3,
       {{0, 0}, {1, 1}, {0, 1}, {1, 0}},
       {{{-1, 1}, {0.5f, 1}, {0, 0}},
        {{1, -1}, {0.5f, 1}, {1, 0}},
        {{0, 2}, {0.5f, 1}, {0, 0}},
        {{2, 0}, {0.5f, 1}, {1, 0}},
        {{2, 1}, {1, 0.5f}, {0, 1}},
        {{1, 2}, {1, 0.5f}, {0, 1}}}},
      {4,
       {{0, 0}, {1, 1}, {0, 1}, {1, 0}, {1, 2}, {2, 1}},
       {{{-1, 1}, {0.5f, 1}, {0, 0}},
        {{1, -1}, {0.5f, 1}, {1, 0}},
        {{0, 2}, {0.5f, 1}, {0, 0}},
        {{2, 0}, {0.5f, 1}, {1, 0}},
        {{2, 2}, {1, 0.5f}, {0, 1}},
        {{1, 3}, {0.5f, 0.5f}, {0, 1}},
        {{3, 1}, {0.5f, 0.5f}, {1, 1}}}},
  };
  for (const ShaftCase& c : cases) {
    SCOPED_TRACE(c.depth);
    // The cuts of the previous depth would otherwise show up as changed ground in this one.
    grounds->values.clear();
    MakeSquare(-4, -4, 7, 7);
    digging->depth = c.depth;
    RunNow<DigTheHole>();

    EXPECT_EQ(InactiveCells(), c.open);
    std::set<Cell> cut;
    for (const Cut& want : c.cuts) {
      SCOPED_TRACE(::testing::Message() << want.cell.first << "," << want.cell.second);
      const Ground& ground = *At(want.cell.first, want.cell.second)->Get<Ground>();
      EXPECT_TRUE(ground.cutInverse);
      EXPECT_EQ(ground.halfValue, want.halfValue);
      EXPECT_EQ(ground.halfDir, want.halfDir);
      EXPECT_TRUE(At(want.cell.first, want.cell.second)->Get<Active>()->value);
      cut.insert(want.cell);
    }
    // Everything else is plain ground.
    for (const auto& [key, cell] : grounds->values) {
      const Cell at{cell->Get<Id>()->x, cell->Get<Id>()->y};
      if (cut.count(at)) continue;
      const Ground& ground = *cell->Get<Ground>();
      EXPECT_FALSE(ground.cutInverse) << at.first << "," << at.second;
      EXPECT_EQ(ground.halfValue, (engine::Vec2{1, 1})) << at.first << "," << at.second;
    }
  }
}

TEST_F(DigTheHoleTest, CleansWhatLayInTheShaftAndLeavesTheGroundAroundIt) {
  digging->depth = 3;
  // A find, a dug cell and a cavity mark inside the shaft, and the same just outside it.
  GiveFind(At(1, 1), ItemType::iron1);
  // At depth 3 this cell is neither opened nor cut: with x + y = 4 it lies one row below the
  // floor.
  At(2, 2)->Add<Digged>();
  At(0, 1)->Add<HoleType>()->type = 3;
  At(1, 2)->Get<Ground>()->connerType = Ground::Up;
  GiveFind(At(4, 4), ItemType::gold1);
  At(5, 5)->Add<Digged>();
  // Taken while the find still lies in its cell, since the run removes the Item but the object
  // must be asked afterwards.
  engine::GameObject* find = FindObjectOf(At(1, 1));
  ASSERT_NE(find, nullptr);

  RunNow<DigTheHole>();

  EXPECT_FALSE(At(1, 1)->Has<Item>());
  EXPECT_TRUE(find->destroyRequested());
  EXPECT_FALSE(At(2, 2)->Has<Digged>());  // cleaned as the floor's down neighbour
  EXPECT_FALSE(At(0, 1)->Has<HoleType>());
  EXPECT_EQ(At(1, 2)->Get<Ground>()->connerType, 0);
  EXPECT_TRUE(At(4, 4)->Has<Item>());
  EXPECT_FALSE(FindObjectOf(At(4, 4))->destroyRequested());
  EXPECT_TRUE(At(5, 5)->Has<Digged>());
}

TEST_F(DigTheHoleTest, FilletsSitInTheBottomCornersMirroredAndAreReused) {
  struct Case {
    int depth;
    int level;
    float y;
  };
  // With a fillet of 60 by 40 pixels: x = +-(2.9 - 0.3), y = -(2.9 * (d / 2) - 0.2) - 1.45 * (d %
  // 2).
  const Case cases[] = {{3, 0, -4.15f}, {4, 2, -5.6f}, {9, 6, -12.85f}};
  // Filled by the first case; the later depths must move these same two objects rather than create
  // new ones.
  engine::GameObject* first[2] = {};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    digging->depth = c.depth;
    level->value = c.level;
    // A run hides the fillet of the side it leaves the shaft by.
    if (grounds->conners[0]) grounds->conners[0]->SetActive(false);
    RunNow<DigTheHole>();
    for (int k = 0; k < 2; ++k) {
      engine::GameObject* fillet = grounds->conners[k].get();
      ASSERT_NE(fillet, nullptr);
      if (!first[k]) first[k] = fillet;
      EXPECT_EQ(fillet, first[k]);
      EXPECT_TRUE(fillet->activeSelf());
      EXPECT_NEAR(fillet->position().x, k == 0 ? -2.6f : 2.6f, 1e-4);
      // The centre sits half a fillet height, 0.2, above the floor line at 1.45 * depth: for depth
      // 3, 4.35 - 0.2 = 4.15 below the origin.
      EXPECT_NEAR(fillet->position().y, c.y, 1e-4);
      EXPECT_EQ(fillet->localScale(), (engine::Vec3{k == 0 ? 1.0f : -1.0f, 1, 1}));
      EXPECT_EQ(fillet->GetComponent<engine::SpriteRenderer>()->sprite->name(),
                "fillet" + std::to_string(c.level + 1));
    }
  }
}

TEST_F(DigTheHoleTest, MissingCellsAreSkippedAndTheRestIsDug) {
  digging->depth = 3;
  // One floor cell and the top centre cell go missing; their neighbours (1, 2) and (1, 1) must
  // still be cut and opened.
  grounds->values.erase(grounds->Key(2, 1));
  grounds->values.erase(grounds->Key(0, 0));
  RunNow<DigTheHole>();
  EXPECT_FALSE(At(1, 1)->Get<Active>()->value);
  EXPECT_EQ(At(1, 2)->Get<Ground>()->halfValue, (engine::Vec2{1, 0.5f}));
  EXPECT_NE(grounds->conners[1].get(), nullptr);

  // Even an empty grid only loses the cells, not the fillets.
  grounds->values.clear();
  EXPECT_NO_THROW(RunNow<DigTheHole>());
  EXPECT_TRUE(grounds->conners[0]->activeSelf());
}

}  // namespace
}  // namespace drelmoor::testing
