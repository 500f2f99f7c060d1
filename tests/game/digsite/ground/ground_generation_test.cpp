// The ground around the miner: the surface square, the squares along the starting shaft, the
// band kept below the miner, the cells left behind above it and their objects' way back to the
// pool.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>
#include <vector>

#include "game/digsite/first_digging.h"
#include "game/digsite/ground/adjust_ground_depth.h"
#include "game/digsite/ground/de_active_unused_system.h"
#include "game/digsite/ground/genrate_ground.h"
#include "game/digsite/ground/genrate_ground_system.h"
#include "game/digsite/ground/reuse_ground_system.h"
#include "ground_fixture.h"
#include "toolkit/sync/remove_entity_system.h"
#include "toolkit/sync/remove_renderd_system.h"

namespace drelmoor::testing {
namespace {

using Cells = std::set<std::pair<int, int>>;

Cells GridCells(const Grounds& grounds) {
  Cells out;
  for (const auto& [key, cell] : grounds.values) {
    const auto id = cell->Get<Id>();
    out.insert({id->x, id->y});
  }
  return out;
}

void AddSquare(Cells& cells, int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) cells.insert({x, y});
}

class GenrateGroundTest : public GroundFixture {};

TEST_F(GenrateGroundTest, TheSurfaceSquareIsMadeRowByRow) {
  world.AddCommand<GenrateGround>();
  world.Update(1.0f / 60);
  std::vector<engine::Vec2i> expected;
  for (int y = -4; y <= 4; ++y)
    for (int x = -4; x <= 4; ++x) expected.push_back({x, y});
  EXPECT_EQ(recorder.cells, expected);
  EXPECT_EQ(grounds->values.size(), 81u);
  EXPECT_EQ(world.entityCount(), 82u);  // and global 0
}

class AdjustGroundDepthTest : public GroundFixture {};

TEST_F(AdjustGroundDepthTest, SquaresFollowTheShaftDownToItsBottom) {
  g->Add<FirstDigging>()->depth = 7;  // four shaft cells on the centre line
  const EntityPtr kept = Make(0, 0);
  recorder.cells.clear();
  world.AddCommand<AdjustGroundDepth>();
  world.Update(1.0f / 60);
  Cells expected;
  for (int i = 0; i <= 4; ++i) AddSquare(expected, i - 5, i - 5, i + 5, i + 5);
  EXPECT_EQ(GridCells(*grounds), expected);
  EXPECT_EQ(grounds->Get(0, 0), kept);
  // Each missing cell once, the existing one not again.
  EXPECT_EQ(recorder.cells.size(), expected.size() - 1);
}

TEST_F(AdjustGroundDepthTest, WithoutTheShaftStateNothingIsMade) {
  world.AddCommand<AdjustGroundDepth>();
  world.Update(1.0f / 60);
  EXPECT_TRUE(grounds->values.empty());
}

class GenrateGroundSystemTest : public GroundFixture {
 protected:
  GenrateGroundSystemTest() { world.AddUpdate<GenrateGroundSystem>(); }
};

TEST_F(GenrateGroundSystemTest, ABandBelowTheMinerIsKeptInBothDirections) {
  StandIn(10, 12);
  world.Update(1.0f / 60);
  Cells expected;
  AddSquare(expected, 3, 12, 16, 18);  // lines y = 12..18, x = 3..16
  AddSquare(expected, 10, 5, 16, 18);  // lines x = 10..16, y = 5..18
  EXPECT_EQ(GridCells(*grounds), expected);
  EXPECT_EQ(recorder.cells.size(), expected.size());
  world.Update(1.0f / 60);
  EXPECT_EQ(recorder.cells.size(), expected.size());
}

TEST_F(GenrateGroundSystemTest, AnEndedCellIsNotMadeAgain) {
  const EntityPtr ended = Make(3, 12);
  ended->Get<Active>()->value = false;
  world.RemoveEntity(*ended);
  recorder.cells.clear();
  StandIn(10, 12);
  world.Update(1.0f / 60);
  EXPECT_EQ(grounds->Get(3, 12), ended);
  for (const engine::Vec2i c : recorder.cells) EXPECT_FALSE(c.x == 3 && c.y == 12);
}

class DeActiveUnusedSystemTest : public GroundFixture {
 protected:
  DeActiveUnusedSystemTest() {
    world.AddUpdate<DeActiveUnusedSystem>();
    MakeSquare(-2, -2, 22, 24);
  }
  bool Alive(int x, int y) { return grounds->Get(x, y)->Get<Active>()->value; }
};

TEST_F(DeActiveUnusedSystemTest, CellsNineLinesAboveTheMinerAreEnded) {
  // A gap on line y = 0 hides the cells beyond it from the walk along that line; an empty line
  // (y = -3) ends the walk, so a cell beyond it is not reached either.
  grounds->values.erase(grounds->Key(15, 0));
  Make(10, -5);
  StandIn(10, 12);
  world.Update(1.0f / 60);
  for (int y = -2; y <= 24; ++y) {
    for (int x = -2; x <= 22; ++x) {
      if (x == 15 && y == 0) continue;
      const bool behind = y <= 3 || x <= 1;
      const bool hidden = y == 0 && x > 15;
      EXPECT_EQ(Alive(x, y), !behind || hidden) << x << "," << y;
    }
  }
  EXPECT_TRUE(Alive(10, -5));
}

TEST_F(DeActiveUnusedSystemTest, TheWalksPassOverCellsEndedBefore) {
  StandIn(10, 12);
  world.Update(1.0f / 60);
  // A cell far behind that is still alive (made again by a test) is reached through the ended
  // ones in its line.
  grounds->Get(20, -2)->Get<Active>()->value = true;
  StandIn(10, 13);
  world.Update(1.0f / 60);
  EXPECT_FALSE(Alive(20, -2));
  EXPECT_FALSE(Alive(10, 4));
  EXPECT_TRUE(Alive(10, 5));
}

// The two walks taken literally: every grid place they pass over.
Cells Walked(const Grounds& grounds, engine::Vec2i p) {
  Cells out;
  const int reach = grounds.count + 2;
  for (int y = p.y - reach;; --y) {
    bool any = false;
    for (int x = p.x; grounds.Has(x, y); ++x, any = true) out.insert({x, y});
    for (int x = p.x - 1; grounds.Has(x, y); --x, any = true) out.insert({x, y});
    if (!any) break;
  }
  for (int x = p.x - reach;; --x) {
    bool any = false;
    for (int y = p.y; grounds.Has(x, y); ++y, any = true) out.insert({x, y});
    for (int y = p.y - 1; grounds.Has(x, y); --y, any = true) out.insert({x, y});
    if (!any) break;
  }
  return out;
}

TEST_F(DeActiveUnusedSystemTest, ExactlyTheCellsTheWalksPassOverEnd) {
  std::mt19937 random(7);
  for (int trial = 0; trial < 300; ++trial) {
    World w;
    auto grid = w.GetGlobal(0)->Add<Grounds>();
    grid->count = static_cast<int>(random() % 4);
    const engine::Vec2i p{static_cast<int>(random() % 12), static_cast<int>(random() % 12)};
    w.GetGlobal(0)->Add<Position>()->value = engine::Vec3(grid->GetWPos(p.x, p.y));
    // A ragged patch with holes, some cells ended earlier and some places taken over.
    const unsigned holes = 1 + random() % 5;
    std::vector<EntityPtr> all;
    for (int y = -12; y <= 14; ++y) {
      for (int x = -12; x <= 14; ++x) {
        if (random() % 10 < holes) continue;
        auto cell = w.AddEntity();
        cell->Add<Ground>();
        cell->Add<Active>()->value = random() % 6 != 0;
        auto id = cell->Add<Id>();
        id->x = x;
        id->y = y;
        // Now and then another entity holds the place in the grid.
        if (random() % 40 != 0) grid->Set(x, y, cell);
        all.push_back(cell);
      }
    }
    for (const EntityPtr& cell : all) {
      const auto id = cell->Get<Id>();
      if (!grid->Has(id->x, id->y)) grid->Set(id->x, id->y, w.AddEntity());
    }
    std::vector<std::pair<EntityPtr, bool>> before;
    for (const EntityPtr& cell : all) before.push_back({cell, cell->Get<Active>()->value});
    const Cells walked = Walked(*grid, p);

    w.AddUpdate<DeActiveUnusedSystem>();
    w.Update(1.0f / 60);
    for (const auto& [cell, wasAlive] : before) {
      const auto id = cell->Get<Id>();
      const bool inGrid = grid->Get(id->x, id->y) == cell;
      const bool ends = inGrid && walked.count({id->x, id->y});
      EXPECT_EQ(cell->Get<Active>()->value, wasAlive && !ends)
          << "trial " << trial << " cell " << id->x << "," << id->y << " miner " << p.x << ","
          << p.y << " count " << grid->count;
    }
  }
}

class ReuseGroundSystemTest : public GroundFixture {
 protected:
  // The end of the frame as the game has it: the pool first, then the removal.
  ReuseGroundSystemTest() {
    world.AddUpdate<DeActiveUnusedSystem>();
    world.AddUpdate<ReuseGroundSystem>();
    world.AddUpdate<RemoveRenderdSystem>();
    world.AddUpdate<RemoveEntitySystem>();
  }
};

TEST_F(ReuseGroundSystemTest, EndedCellsGiveTheirObjectBackAndLeaveTheWorldInOneFrame) {
  MakeSquare(0, 0, 12, 14);
  const EntityPtr behind = grounds->Get(10, 2);
  const EntityPtr kept = grounds->Get(10, 12);
  engine::ObjectRef obj = ObjectOf(behind);
  engine::GameObject::Create("find", obj.get());
  StandIn(10, 12);
  Frame();
  EXPECT_FALSE(world.HasEntity(behind->Id));
  EXPECT_FALSE(behind->Has<RenderdObject>());
  EXPECT_EQ(grounds->Get(10, 2), behind);
  // The object outlived the frame's destruction, idle in the pool, without its find.
  ASSERT_TRUE(obj);
  EXPECT_FALSE(obj->activeSelf());
  EXPECT_EQ(obj->childCount(), 0);
  bool pooled = false;
  for (const engine::ObjectRef& idle : GOBJPool::queue) pooled = pooled || idle == obj;
  EXPECT_TRUE(pooled);
  EXPECT_TRUE(world.HasEntity(kept->Id));
  EXPECT_TRUE(ObjectOf(kept)->activeSelf());

  // New cells take the idle objects before making any.
  const int before = made;
  Make(30, 30);
  EXPECT_EQ(made, before);
}

}  // namespace
}  // namespace drelmoor::testing
