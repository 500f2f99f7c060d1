// Cell positions on the diamond grid, the cell under a world point and the miner's standing
// point in a cell.

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/digsite/grounds.h"
#include "ground_fixture.h"

namespace drelmoor::testing {
namespace {

// Pins the grid's geometry in both directions: cell to world centre through GetWPos, world point
// back to cell through GetIdx, and the standing point that CaculateMovedPos derives from a cell
// entity. The standing point is fed back into GetIdx, so a miner at rest must still map to its own
// cell.
class GroundsTest : public GroundFixture {};

TEST_F(GroundsTest, CellCentresSitOnTheDiamondGrid) {
  struct Case {
    int x, y;
    float wx, wy;
  };
  // Centres follow x = (y - x) * 1.45 and y = -(x + y) * 1.45: cell (3, 5) gives 2 * 1.45 = 2.9
  // and -8 * 1.45 = -11.6.
  for (const Case& c : {Case{0, 0, 0, 0}, Case{1, 0, -1.45f, -1.45f}, Case{0, 1, 1.45f, -1.45f},
                        Case{3, 5, 2.9f, -11.6f}, Case{-2, 1, 4.35f, 1.45f}}) {
    const engine::Vec2 w = grounds->GetWPos(c.x, c.y);
    EXPECT_NEAR(w.x, c.wx, 1e-5) << c.x << "," << c.y;
    EXPECT_NEAR(w.y, c.wy, 1e-5) << c.x << "," << c.y;
  }
}

TEST_F(GroundsTest, PointsInsideACellAndItsStandingPointFindThatCell) {
  // A diamond's corners lie half a size from its centre, so 0.4 of the size along one axis stays
  // just inside.
  const float in = grounds->size * 0.4f;
  for (int x = 0; x <= 12; ++x) {
    for (int y = 0; y <= 12; ++y) {
      const engine::Vec2 centre = grounds->GetWPos(x, y);
      const engine::Vec2i cell{x, y};
      for (const engine::Vec2 d : {engine::Vec2{0, 0}, engine::Vec2{in, 0}, engine::Vec2{-in, 0},
                                   engine::Vec2{0, in}, engine::Vec2{0, -in}})
        EXPECT_EQ(grounds->GetIdx(centre + d), cell) << x << "," << y << " + " << d.x << "," << d.y;
      const EntityPtr made = Make(x, y);
      EXPECT_EQ(grounds->GetIdx(GroundsEx::CaculateMovedPos(*grounds, made)), cell)
          << x << "," << y;
    }
  }
}

TEST_F(GroundsTest, TheMinerStandsAThirdOfACellBelowTheCellObject) {
  const EntityPtr cell = Make(2, 3);
  // Deliberately off the grid place of (2, 3), which is (1.45, -7.25), so the result can come only
  // from the object.
  ObjectOf(cell)->position({1.0f, -7.0f, 0.5f});
  const engine::Vec3 p = GroundsEx::CaculateMovedPos(*grounds, cell);
  EXPECT_FLOAT_EQ(p.x, 1.0f);
  EXPECT_FLOAT_EQ(p.y, -7.0f - 2.9f * 0.34f);
  EXPECT_FLOAT_EQ(p.z, 0.5f);
}

TEST_F(GroundsTest, ACellWithoutItsObjectStandsAtItsGridPlace) {
  const EntityPtr cell = Make(2, 3);
  cell->Remove<RenderdObject>();
  const engine::Vec3 p = GroundsEx::CaculateMovedPos(*grounds, cell);
  EXPECT_FLOAT_EQ(p.x, grounds->GetWPos(2, 3).x);
  EXPECT_FLOAT_EQ(p.y, grounds->GetWPos(2, 3).y - 2.9f * 0.34f);
}

TEST_F(GroundsTest, NoCellIsAClearError) {
  EXPECT_THROW(GroundsEx::CaculateMovedPos(*grounds, nullptr), std::invalid_argument);
  // A bare entity has neither an Id nor an object to take a place from.
  EXPECT_THROW(GroundsEx::CaculateMovedPos(*grounds, world.AddEntity()), std::invalid_argument);
}

}  // namespace
}  // namespace drelmoor::testing
