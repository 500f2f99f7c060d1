// The cell shapes: dug and solid cells from their neighbours, the cells at the map's bottom,
// and what reaches each cell's material.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/digsite/ground/adjust_ground_system.h"
#include "game/digsite/ground/sync_btm_system.h"
#include "game/digsite/ground/sync_ground_type_system.h"
#include "ground_fixture.h"

namespace drelmoor::testing {
namespace {

using engine::Vec2;
using engine::Vec2i;
using engine::Vec4;

// Tests how a cell's look is worked out and shown, in three stages that share the Ground
// component. AdjustGroundSystem derives corners and cuts from the dug, ended and wall cells around
// it, SyncBtmSystem overrides them for cells near the map's bottom, and SyncGroundTypeSystem
// copies the result into the cell's own material. Each stage is first tested alone on a five by
// five square, then the stages run together in frame order, since a later one relies on what an
// earlier one wrote.
constexpr Vec2i operator+(Vec2i a, Vec2i b) {
  return {a.x + b.x, a.y + b.y};
}

// Cells from (-2, -2) to (2, 2): (0, 0) has all eight neighbours, (2, 2) lies at the edge.
class ShapeFixture : public GroundFixture {
 protected:
  ShapeFixture() { MakeSquare(-2, -2, 2, 2); }
  void Dig(Vec2i c) { grounds->Get(c)->Add<Digged>(); }
  // Only the flag changes: the cell stays in the grid, so its neighbours still find it.
  void End(Vec2i c) { grounds->Get(c)->Get<Active>()->value = false; }
  Ground& Shape(Vec2i c) { return *grounds->Get(c)->Get<Ground>(); }
  // Every cell back to solid, active, default ground.
  void Clear() {
    for (auto& [key, cell] : grounds->values) {
      cell->Remove<Digged>();
      cell->Remove<BtmDepth>();
      cell->Get<Active>()->value = true;
      // A solid cell keeps its last shape when no rule applies to it, so without this reset one
      // case would leak into the next.
      cell->Get<Ground>()->Reset();
    }
  }
};

class AdjustGroundSystemTest : public ShapeFixture {
 protected:
  AdjustGroundSystemTest() { world.AddUpdate<AdjustGroundSystem>(); }
};

// The four cells that share a side with the centre. Up on the screen means that both coordinates
// fall, so the upper sides lie at -1 in y or in x.
constexpr Vec2i kUpLeft{0, -1}, kUpRight{-1, 0}, kDownRight{0, 1}, kDownLeft{1, 0};
// The four corner cells, each the sum of the two sides next to it: up is (0, -1) + (-1, 0) = (-1,
// -1).
constexpr Vec2i kUp{-1, -1}, kRight{-1, 1}, kDown{1, 1}, kLeft{1, -1};

// Corners are bits: Up 8, Right 4, Down 2, Left 1. A dug cell starts from 15 and loses both
// corners of each open side, so an open up-left side leaves 15 - 8 - 1 = 6. An ended neighbour
// counts as open, and so does a shaft wall up-left, but not one down-right. A solid cell works the
// other way round: it gains a corner only if both sides and the corner cell between them are dug.
TEST_F(AdjustGroundSystemTest, CellsTakeTheirShapeFromTheirNeighbours) {
  enum Miner { away, standing, moving };
  struct Case {
    std::string name;
    Vec2i cell;
    bool dug;
    std::vector<Vec2i> dugCells, endedCells, wallCells;
    Miner miner;
    int conner;
    bool inverse;
    Vec2 half, dir;
  };
  const Vec2i o{0, 0}, edge{2, 2};
  // A half value of (1, 1) cuts nothing. The floor pair, 0.16 along the up direction, is expected
  // only in a dug cell where the miner stands still.
  const Vec2 full{1, 1}, none{0, 0}, floor{1, 0.16f}, up{0, 1};
  const std::vector<Case> cases = {
      {"dug among solid ground", o, true, {}, {}, {}, away, 15, true, full, none},
      {"dug, up-left dug", o, true, {kUpLeft}, {}, {}, away, 6, true, full, none},
      {"dug, up-right open shaft", o, true, {}, {kUpRight}, {}, away, 3, true, full, none},
      {"dug, up-left shaft wall", o, true, {}, {}, {kUpLeft}, away, 6, true, full, none},
      {"dug, down-right shaft wall", o, true, {}, {}, {kDownRight}, away, 15, true, full, none},
      {"dug, both below dug", o, true, {kDownRight, kDownLeft}, {}, {}, away, 8, true, full, none},
      {"dug, all four sides dug",
       o,
       true,
       {kUpLeft, kUpRight, kDownRight, kDownLeft},
       {},
       {},
       away,
       0,
       true,
       full,
       none},
      {"dug, the miner stands in it", o, true, {kUpLeft}, {}, {}, standing, 6, true, floor, up},
      {"dug, the miner moves through it", o, true, {}, {}, {}, moving, 15, true, full, none},
      {"dug at the edge", edge, true, {kUpLeft, kUpRight}, {}, {}, standing, 15, true, floor, up},
      {"dug and ended", o, true, {kUpLeft}, {o}, {}, away, 6, true, full, none},
      {"solid among solid ground", o, false, {}, {}, {}, away, 0, false, full, none},
      {"solid below a dug corner",
       o,
       false,
       {kUpLeft, kUpRight, kUp},
       {},
       {},
       away,
       8,
       false,
       none,
       none},
      {"solid left of a dug corner",
       o,
       false,
       {kUpRight, kDownRight, kRight},
       {},
       {},
       away,
       4,
       false,
       none,
       none},
      {"solid in a dug pocket",
       o,
       false,
       {kUpLeft, kUpRight, kDownRight, kDownLeft, kUp, kRight, kDown, kLeft},
       {},
       {},
       away,
       15,
       false,
       none,
       none},
      {"solid, corner cell not dug",
       o,
       false,
       {kUpLeft, kUpRight},
       {},
       {},
       away,
       0,
       false,
       full,
       none},
      {"solid, the open shaft is no dug corner",
       o,
       false,
       {kUpLeft, kUpRight},
       {kUp},
       {},
       away,
       0,
       false,
       full,
       none},
      {"solid at the edge",
       edge,
       false,
       {kUpLeft, kUpRight, kUp},
       {},
       {},
       away,
       0,
       false,
       full,
       none},
  };
  for (const Case& c : cases) {
    Clear();
    for (Vec2i d : c.dugCells) Dig(c.cell + d);
    for (Vec2i d : c.endedCells) End(c.cell + d);
    // A half value of 0.5 in x is what makes a neighbour count as a wall of the shaft.
    for (Vec2i d : c.wallCells) Shape(c.cell + d).halfValue = {0.5f, 1};
    if (c.dug) Dig(c.cell);
    // When away, the miner stands at (-2, -2), a place no case examines or digs, so the floor rule
    // cannot touch the result.
    StandIn(c.miner == away ? -2 : c.cell.x, c.miner == away ? -2 : c.cell.y);
    player->isMoving = c.miner == moving;
    world.Update(1.0f / 60);
    const Ground& g = Shape(c.cell);
    EXPECT_EQ(g.connerType, c.conner) << c.name;
    EXPECT_EQ(g.cutInverse, c.inverse) << c.name;
    EXPECT_EQ(g.halfValue, c.half) << c.name;
    EXPECT_EQ(g.halfDir, c.dir) << c.name;
  }
}

// The system writes to a solid cell only while a corner rule holds and does not undo it later.
// Filling the upper corner again therefore leaves both the corner bit and the zero cut.
TEST_F(AdjustGroundSystemTest, ASolidCellWhoseConditionsStopKeepsItsLastShape) {
  for (Vec2i d : {kUpLeft, kUpRight, kUp}) Dig(d);
  world.Update(1.0f / 60);
  ASSERT_EQ(Shape({0, 0}).connerType, Ground::Up);
  grounds->Get(kUp)->Remove<Digged>();
  world.Update(1.0f / 60);
  EXPECT_EQ(Shape({0, 0}).connerType, Ground::Up);
  EXPECT_EQ(Shape({0, 0}).halfValue, Vec2(0, 0));
}

// Up is assigned, so 4 becomes 8, while the others are added, so 4 | 2 = 6. Up therefore has to be
// handled before the rest, or it would wipe out corners just set; the pocket case above needs all
// four to reach 15.
TEST_F(AdjustGroundSystemTest, ADugCornerReplacesOtherCornersWhileTheRestAdd) {
  // The upper corner replaces what the cell had; the other three add to it.
  Shape({0, 0}).connerType = Ground::Right;
  for (Vec2i d : {kUpLeft, kUpRight, kUp}) Dig(d);
  world.Update(1.0f / 60);
  EXPECT_EQ(Shape({0, 0}).connerType, Ground::Up);

  Clear();
  Shape({0, 0}).connerType = Ground::Right;
  for (Vec2i d : {kDownRight, kDownLeft, kDown}) Dig(d);
  world.Update(1.0f / 60);
  EXPECT_EQ(Shape({0, 0}).connerType, Ground::Right | Ground::Down);
}

TEST_F(AdjustGroundSystemTest, AStraightWallOfTheShaftStaysUntilACornerIsRounded) {
  Ground& wall = Shape({0, 0});
  wall.cutInverse = true;
  wall.halfValue = {0.5f, 1};
  wall.halfDir = {1, 0};
  // Both upper sides are dug but the corner cell between them is not, so no corner is rounded and
  // the three wall fields must survive.
  for (Vec2i d : {kUpLeft, kUpRight}) Dig(d);
  world.Update(1.0f / 60);
  EXPECT_TRUE(wall.cutInverse);
  EXPECT_EQ(wall.halfValue, Vec2(0.5f, 1));
  EXPECT_EQ(wall.halfDir, Vec2(1, 0));
}

class SyncBtmSystemTest : public ShapeFixture {
 protected:
  SyncBtmSystemTest() { world.AddUpdate<SyncBtmSystem>(); }
};

// With one row left the floor is cut at 0.16, with none left at 0.66. Both drop the corners and
// turn the cut upwards, but keep the x cut, the hollow flag and the radius. Below the bottom the
// whole shape returns to its default, and with two rows left nothing changes.
TEST_F(SyncBtmSystemTest, TheBottomRowsShowFloorsAndSolidGroundBelow) {
  struct Case {
    int rowsLeft;
    int conner;
    bool inverse;
    Vec2 half, dir;
    float radius;
  };
  // Each case starts from a shaped cell: corners 15, hollow, a cut of 0.3 along x.
  for (const Case& c : {Case{1, 0, true, {0.3f, 0.16f}, {0, 1}, 0.5f},
                        Case{0, 0, true, {0.3f, 0.66f}, {0, 1}, 0.5f},
                        Case{-3, 0, false, {1, 1}, {0, 0}, Ground::defaultRadius},
                        Case{2, 15, true, {0.3f, 1}, {1, 0}, 0.5f}}) {
    Clear();
    const EntityPtr cell = grounds->Get(0, 0);
    cell->Add<BtmDepth>()->value = c.rowsLeft;
    Ground& g = Shape({0, 0});
    g.connerType = 15;
    g.cutInverse = true;
    g.halfValue = {0.3f, 1};
    g.halfDir = {1, 0};
    g.connerRadius = 0.5f;
    world.Update(1.0f / 60);
    EXPECT_EQ(g.connerType, c.conner) << c.rowsLeft;
    EXPECT_EQ(g.cutInverse, c.inverse) << c.rowsLeft;
    EXPECT_NEAR(g.halfValue.x, c.half.x, 1e-6) << c.rowsLeft;
    EXPECT_NEAR(g.halfValue.y, c.half.y, 1e-6) << c.rowsLeft;
    EXPECT_EQ(g.halfDir, c.dir) << c.rowsLeft;
    EXPECT_FLOAT_EQ(g.connerRadius, c.radius) << c.rowsLeft;
  }
}

class SyncGroundTypeSystemTest : public ShapeFixture {
 protected:
  SyncGroundTypeSystemTest() {
    // The maximum is static and shared by all cells, so the destructor has to put it back for
    // later tests.
    savedMax = Ground::max;
    Ground::max = 42;
  }
  ~SyncGroundTypeSystemTest() override { Ground::max = savedMax; }
  // The frame's three shape systems, in their order.
  void AddShapeSystems() {
    world.AddUpdate<AdjustGroundSystem>();
    // Has to run after the neighbour rules, which would otherwise put the hollow shape back over
    // the bottom rows, and before the copy to the material.
    world.AddUpdate<SyncBtmSystem>();
    world.AddUpdate<SyncGroundTypeSystem>();
  }
  float savedMax = 0;
};

TEST_F(SyncGroundTypeSystemTest, TheShapeReachesTheCellMaterial) {
  world.AddUpdate<SyncGroundTypeSystem>();
  Ground& g = Shape({0, 0});
  g.connerRadius = 0.4f;
  g.cutInverse = true;
  g.halfDir = {1, 0};
  g.halfValue = {0.5f, 0.16f};
  g.connerType = Ground::Up | Ground::Left;
  world.Update(1.0f / 60);
  const engine::Material& m = *MaterialOf(grounds->Get(0, 0));
  EXPECT_FLOAT_EQ(m.GetFloat("_R"), 0.4f);
  EXPECT_EQ(m.GetInt("_Inverse"), 1);
  // Direction and value are interleaved by axis: (dir.x, half.x, dir.y, half.y), so (1, 0) and
  // (0.5, 0.16) become (1, 0.5, 0, 0.16).
  EXPECT_EQ(m.GetVector("_HalfCut"), (Vec4{1, 0.5f, 0, 0.16f}));
  // One component per corner in the order up, right, down, left, so Up | Left gives (1, 0, 0, 1).
  EXPECT_EQ(m.GetVector("_Cut"), (Vec4{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(m.GetFloat("_Max"), 42);
  // Each cell has its own material: a neighbour shows its own default shape.
  const engine::Material& n = *MaterialOf(grounds->Get(1, 0));
  // The fallback of -1 tells a property that was written as 0 from one that was never set.
  EXPECT_EQ(n.GetInt("_Inverse", -1), 0);
  EXPECT_EQ(n.GetVector("_Cut"), (Vec4{0, 0, 0, 0}));
  EXPECT_EQ(n.GetVector("_HalfCut"), (Vec4{0, 1, 0, 1}));
}

TEST_F(SyncGroundTypeSystemTest, EndedCellsAreShapedButTheirMaterialIsLeftAlone) {
  AddShapeSystems();
  Dig({0, 0});
  End({0, 0});
  world.Update(1.0f / 60);
  // The shape is still worked out for an ended cell. Only the copy to the material is skipped, so
  // _Cut is missing there while the neighbour has it.
  EXPECT_EQ(Shape({0, 0}).connerType, 15);
  EXPECT_TRUE(Shape({0, 0}).cutInverse);
  EXPECT_FALSE(MaterialOf(grounds->Get(0, 0))->HasProperty("_Cut"));
  EXPECT_TRUE(MaterialOf(grounds->Get(1, 0))->HasProperty("_Cut"));
}

TEST_F(SyncGroundTypeSystemTest, DugBottomCellsDrawAsFloorsOrFullGround) {
  AddShapeSystems();
  struct Case {
    Vec2i cell;
    int rowsLeft;
    int inverse;
    Vec4 half, cut;
  };
  // AddNormal marks every bottom cell dug; the bottom rows override the hollow shape.
  const std::vector<Case> cases = {{{0, 0}, 1, 1, {0, 1, 1, 0.16f}, {0, 0, 0, 0}},
                                   {{1, 0}, 0, 1, {0, 1, 1, 0.66f}, {0, 0, 0, 0}},
                                   {{-1, 0}, -3, 0, {0, 1, 0, 1}, {0, 0, 0, 0}}};
  for (const Case& c : cases) {
    Dig(c.cell);
    grounds->Get(c.cell)->Add<BtmDepth>()->value = c.rowsLeft;
  }
  // In the second frame the neighbour rules start from the shape the bottom rule left behind, and
  // the material must come out the same again.
  for (int frame = 0; frame < 2; ++frame) {
    world.Update(1.0f / 60);
    for (const Case& c : cases) {
      const engine::Material& m = *MaterialOf(grounds->Get(c.cell));
      EXPECT_EQ(m.GetInt("_Inverse"), c.inverse) << c.rowsLeft;
      const Vec4 half = m.GetVector("_HalfCut");
      EXPECT_NEAR(half.w, c.half.w, 1e-6) << c.rowsLeft;
      EXPECT_EQ(half.z, c.half.z) << c.rowsLeft;
      EXPECT_EQ(m.GetVector("_Cut"), c.cut) << c.rowsLeft;
    }
  }
}

TEST_F(SyncGroundTypeSystemTest, CellsWithoutRendererOrMaterialAreSkipped) {
  world.AddUpdate<SyncGroundTypeSystem>();
  // Three gaps are covered: a renderer without a material, an object without a renderer, and a
  // component without an object.
  ObjectOf(grounds->Get(0, 0))->GetComponent<engine::SpriteRenderer>()->material = nullptr;
  auto bare = world.AddEntity();
  bare->Add<Ground>();
  bare->Add<Active>();
  bare->Add<RenderdObject>()->value = engine::GameObject::Create("bare");
  auto gone = world.AddEntity();
  gone->Add<Ground>();
  gone->Add<Active>();
  gone->Add<RenderdObject>();
  EXPECT_NO_THROW(world.Update(1.0f / 60));
  // An ordinary cell must still be written, so a gap skips one cell and does not end the whole
  // pass.
  EXPECT_TRUE(MaterialOf(grounds->Get(1, 0))->HasProperty("_R"));
}

}  // namespace
}  // namespace drelmoor::testing
