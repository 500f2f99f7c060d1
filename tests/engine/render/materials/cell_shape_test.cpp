// The shapes of the dig site's materials: what a cell keeps of its diamond for each set of
// corners and straight cuts, how the pieces of neighbouring cells meet, the grass cuts, the
// reading of the material's parameters and the darkening with depth.

#include "engine/render/materials/cell_shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/material.h"

namespace engine::materials {
namespace {

constexpr int kSegments = 32;
constexpr float kPi = 3.14159265358979f;
const float kEdge = std::sqrt(0.5f);
constexpr int kAll = kCornerUp | kCornerRight | kCornerDown | kCornerLeft;

// The ground one rounded corner of radius `r` (a fraction of the edge) takes away from the
// diamond, or leaves as a fillet: a square of the arc's radius less a quarter disc.
float CornerArea(float r) {
  const float a = r * kEdge;
  return a * a * (1 - kPi / 4);
}

CellShape Solid(int corners = 0) {
  CellShape s;
  s.corners = corners;
  return s;
}
CellShape Hollow(int corners, AxisCut x = {}, AxisCut y = {}) {
  CellShape s;
  s.hollow = true;
  s.corners = corners;
  s.x = x;
  s.y = y;
  return s;
}

struct ShapeCase {
  std::string name;
  CellShape shape;
  float area;
  std::vector<Vec2> ground;  // points that must be earth
  std::vector<Vec2> open;    // points that must not
};

class CellShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(CellShapeTest, KeepsTheGroundOfItsCase) {
  const ShapeCase& c = GetParam();
  const auto pieces = CellPieces(c.shape, kSegments);
  EXPECT_NEAR(Area(pieces), c.area, 2e-4f);
  for (Vec2 p : c.ground) EXPECT_TRUE(Contains(pieces, p)) << "(" << p.x << ", " << p.y << ")";
  for (Vec2 p : c.open) EXPECT_FALSE(Contains(pieces, p)) << "(" << p.x << ", " << p.y << ")";
  // Every piece can be drawn as a fan from its first vertex: no triangle of the fan turns the
  // other way round.
  for (const Polygon& p : pieces) {
    float sign = 0;
    for (size_t i = 1; i + 1 < p.size(); ++i) {
      const Vec2 a = p[i] - p[0], b = p[i + 1] - p[0];
      const float cross = a.x * b.y - a.y * b.x;
      if (std::abs(cross) < 1e-7f) continue;
      if (sign == 0) sign = cross;
      EXPECT_GT(cross * sign, 0) << "a fan triangle folds over";
    }
  }
}

const float r = 0.23f;
const float fa = CornerArea(r);
// Points just inside each corner of the diamond, and just inside each edge's middle.
const Vec2 kNearUp{0.5f, 0.97f}, kNearRight{0.97f, 0.5f}, kNearDown{0.5f, 0.03f},
    kNearLeft{0.03f, 0.5f};
const Vec2 kMidUpLeft{0.26f, 0.74f}, kMidDownRight{0.74f, 0.26f};

INSTANTIATE_TEST_SUITE_P(
    Cases, CellShapeTest,
    ::testing::Values(
        ShapeCase{"Full", Solid(), 0.5f, {{0.5f, 0.5f}, kNearUp, kNearDown}, {{0.05f, 0.05f}}},
        ShapeCase{"SolidRoundedUp", Solid(kCornerUp), 0.5f - fa, {kNearRight, kNearLeft},
                  {kNearUp}},
        ShapeCase{"SolidRoundedRightAndDown", Solid(kCornerRight | kCornerDown), 0.5f - 2 * fa,
                  {kNearUp, kNearLeft},
                  {kNearRight, kNearDown}},
        ShapeCase{"SolidRoundedAll", Solid(kAll), 0.5f - 4 * fa, {{0.5f, 0.5f}},
                  {kNearUp, kNearRight, kNearDown, kNearLeft}},
        // Dug: open inside, earth only in the flagged corners.
        ShapeCase{"HollowFilletsAll", Hollow(kAll), 4 * fa,
                  {kNearUp, kNearRight, kNearDown, kNearLeft},
                  {{0.5f, 0.5f}, kMidUpLeft, kMidDownRight}},
        ShapeCase{"HollowFilletsRightAndDown", Hollow(kCornerRight | kCornerDown), 2 * fa,
                  {kNearRight, kNearDown},
                  {kNearUp, kNearLeft, {0.5f, 0.5f}}},
        ShapeCase{"HollowWithoutCorners", Hollow(0), 0, {}, {{0.5f, 0.5f}, kNearUp}},
        // Floors measured from the bottom: below the line a triangle of height h has area h * h.
        ShapeCase{"FloorOfAStandingMiner", Hollow(0, {}, {1, 0.16f}), 0.16f * 0.16f,
                  {{0.5f, 0.1f}},
                  {{0.5f, 0.2f}, {0.5f, 0.5f}}},
        ShapeCase{"FloorAtHalf", Hollow(0, {}, {1, 0.5f}), 0.25f, {{0.5f, 0.45f}, {0.1f, 0.49f}},
                  {{0.5f, 0.55f}, {0.1f, 0.51f}}},
        ShapeCase{"FloorOfTheRowBelowTheBottom", Hollow(0, {}, {1, 0.66f}),
                  0.5f - 0.34f * 0.34f, {{0.5f, 0.6f}},
                  {{0.5f, 0.7f}}},
        // A fillet that falls inside the floor adds nothing; one above it adds its corner.
        ShapeCase{"FloorWithFillets", Hollow(kCornerDown | kCornerRight, {}, {1, 0.16f}),
                  0.16f * 0.16f + fa, {kNearRight, {0.5f, 0.1f}},
                  {{0.5f, 0.5f}, kNearUp}},
        // The shaft's side walls: the open half faces the side that is named.
        ShapeCase{"RightWall", Hollow(0, {0, 0.5f}), 0.25f, {{0.75f, 0.5f}, kNearRight},
                  {{0.25f, 0.5f}, kNearLeft}},
        ShapeCase{"LeftWall", Hollow(0, {1, 0.5f}), 0.25f, {{0.25f, 0.5f}, kNearLeft},
                  {{0.75f, 0.5f}, kNearRight}},
        // The bottom of an even shaft: the centre floor, and the corners where floor meets wall.
        ShapeCase{"BottomCentre", Hollow(0, {0, 1}, {1, 0.5f}), 0.25f, {{0.5f, 0.4f}},
                  {{0.5f, 0.6f}}},
        ShapeCase{"BottomRight", Hollow(0, {0, 0.5f}, {1, 0.5f}), 0.375f,
                  {{0.75f, 0.6f}, {0.3f, 0.4f}},
                  {{0.3f, 0.6f}}},
        ShapeCase{"BottomLeft", Hollow(0, {1, 0.5f}, {1, 0.5f}), 0.375f,
                  {{0.25f, 0.6f}, {0.7f, 0.4f}},
                  {{0.7f, 0.6f}}},
        // The dig site replaced a shaft cell's cuts with a rounded corner: it draws solid.
        ShapeCase{"HollowWithZeroCutsDrawsSolid", Hollow(kCornerUp, {0, 0}, {0, 0}), 0.5f - fa,
                  {{0.5f, 0.5f}},
                  {kNearUp}},
        // A solid cell with a cut loses the part the cut opens.
        ShapeCase{"SolidWithAWallCut", [] {
                    CellShape s = Solid();
                    s.x = {0, 0.5f};
                    return s;
                  }(),
                  0.25f, {{0.75f, 0.5f}},
                  {{0.25f, 0.5f}}},
        // Radii beyond half the edge are half the edge (a disc of area pi * (edge / 2)^2 = pi / 8);
        // below zero, none.
        ShapeCase{"RadiusClampedToHalfTheEdge",
                  [] {
                    CellShape s = Solid(kAll);
                    s.radius = 3;
                    return s;
                  }(),
                  kPi * 0.125f, {{0.5f, 0.5f}},
                  {kNearUp, kNearLeft}},
        ShapeCase{"NegativeRadiusIsSquare",
                  [] {
                    CellShape s = Solid(kAll);
                    s.radius = -1;
                    return s;
                  }(),
                  0.5f, {kNearUp},
                  {}}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

TEST(CellShapeJoinTest, RoundedCornersLeaveTheEdgesAlongThem) {
  // Where an arc starts and ends, it runs along the diamond's edge: so a solid cell's rounded
  // corner and a dug cell's fillet continue the straight edge of the neighbour beside them
  // without a kink.
  const Polygon p = RoundedDiamond(kCornerUp, r, kSegments);
  // Counter-clockwise from the Right corner: Right, then the Up arc, then Left and Down.
  ASSERT_EQ(p.size(), size_t(kSegments + 1 + 3));
  const Vec2 right = p[0], start = p[1], second = p[2], last = p[kSegments], end = p[kSegments + 1];
  auto unit = [](Vec2 v) { return v / v.magnitude(); };
  auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  // The tangent points lie on the edges, r * edge from the corner.
  EXPECT_NEAR(std::abs(start.x - 0.5f) + std::abs(start.y - 0.5f), 0.5f, 1e-5f);
  EXPECT_NEAR((start - Vec2{0.5f, 1}).magnitude(), r * kEdge, 1e-5f);
  EXPECT_NEAR((end - Vec2{0.5f, 1}).magnitude(), r * kEdge, 1e-5f);
  // The first and last arc pieces turn away from the edge by half a piece's angle only.
  const float half = kPi / 2 / kSegments / 2;
  EXPECT_NEAR(std::asin(std::abs(cross(unit(start - right), unit(second - start)))), half, 1e-3f);
  EXPECT_NEAR(std::asin(std::abs(cross(unit(end - last), unit(Vec2{0, 0.5f} - end)))), half, 1e-3f);
}

TEST(CellShapeJoinTest, FilletsAndTheOpenPartShareTheirArcs) {
  // A dug cell is its fillets plus nothing else: together with the solid rounded diamond of the
  // same corners they make the whole diamond, with no gap and no overlap.
  const float filletArea = Area(CellPieces(Hollow(kAll), kSegments));
  const float rounded = Area(CellPieces(Solid(kAll), kSegments));
  EXPECT_NEAR(filletArea + rounded, 0.5f, 1e-6f);
  // And a fillet's arc points are the rounded diamond's.
  const auto fillets = CellPieces(Hollow(kCornerUp), kSegments);
  ASSERT_EQ(fillets.size(), 1u);
  const Polygon diamond = RoundedDiamond(kCornerUp, r, kSegments);
  for (size_t i = 1; i < fillets[0].size(); ++i) EXPECT_EQ(fillets[0][i], diamond[i]);
}

TEST(CellShapeJoinTest, BleedPushesOnlyTheOutlineOutward) {
  auto pieces = CellPieces(Hollow(kCornerUp, {}, {1, 0.5f}), 8);
  const auto before = pieces;
  Bleed(pieces, 0.01f, false);
  int moved = 0;
  for (size_t k = 0; k < pieces.size(); ++k)
    for (size_t i = 0; i < pieces[k].size(); ++i) {
      const Vec2 a = before[k][i], b = pieces[k][i];
      const float outline = std::abs(a.x - 0.5f) + std::abs(a.y - 0.5f);
      if (outline >= 0.5f - 1e-4f) {
        // Onto the diamond grown by 0.01 on every side.
        EXPECT_NEAR(std::abs(b.x - 0.5f) + std::abs(b.y - 0.5f), 0.5f + 0.01f * std::sqrt(2.0f),
                    1e-5f);
        ++moved;
      } else {
        EXPECT_EQ(a, b);
      }
    }
  EXPECT_GT(moved, 0);
}

TEST(CutPiecesTest, GrassIsCutBackOnlyWhenInverse) {
  EXPECT_NEAR(Area(CutPieces(false, {1, 0.415f}, {0, 1})), 1, 1e-6f);
  // The left piece loses its right 0.415, the right piece its left 0.575.
  const auto left = CutPieces(true, {1, 0.415f}, {0, 1});
  EXPECT_NEAR(Area(left), 0.585f, 1e-5f);
  EXPECT_TRUE(Contains(left, {0.5f, 0.5f}));
  EXPECT_FALSE(Contains(left, {0.6f, 0.5f}));
  const auto right = CutPieces(true, {0, 0.575f}, {0, 1});
  EXPECT_NEAR(Area(right), 0.425f, 1e-5f);
  EXPECT_TRUE(Contains(right, {0.6f, 0.5f}));
  EXPECT_FALSE(Contains(right, {0.5f, 0.5f}));
  // Inverse with no cut at all leaves nothing.
  EXPECT_NEAR(Area(CutPieces(true, {0, 1}, {0, 1})), 0, 1e-6f);
}

TEST(CellShapeParamsTest, ReadsTheMaterialsParameters) {
  Material m("Ground");
  CellShape defaults = CellShape::FromMaterial(m);
  EXPECT_FALSE(defaults.hollow);
  EXPECT_EQ(defaults.corners, 0);
  EXPECT_FALSE(defaults.x.cuts());
  EXPECT_FALSE(defaults.y.cuts());

  m.SetFloat("_R", 0.3f);
  m.SetInt("_Inverse", 1);
  m.SetVector("_HalfCut", {1, 0.5f, 1, 0.16f});
  m.SetVector("_Cut", {1, 0, 1, 0});  // Up, Right, Down, Left
  const CellShape s = CellShape::FromMaterial(m);
  EXPECT_FLOAT_EQ(s.radius, 0.3f);
  EXPECT_TRUE(s.hollow);
  EXPECT_EQ(s.corners, kCornerUp | kCornerDown);
  EXPECT_EQ(s.x.side, 1);
  EXPECT_FLOAT_EQ(s.x.fraction, 0.5f);
  EXPECT_EQ(s.y.side, 1);
  EXPECT_FLOAT_EQ(s.y.fraction, 0.16f);
  m.SetVector("_Cut", {0, 1, 0, 1});
  EXPECT_EQ(CellShape::FromMaterial(m).corners, kCornerRight | kCornerLeft);
}

TEST(DepthShadeTest, DarkensWithDepthOnlyBelowTheSurfaceAndWithAScale) {
  EXPECT_EQ(DepthShade(5, 100), 1);
  EXPECT_EQ(DepthShade(0, 100), 1);
  EXPECT_EQ(DepthShade(-50, 0), 1);
  EXPECT_EQ(DepthShade(-50, -3), 1);
  EXPECT_GT(DepthShade(-2, 100), 0.99f);  // hardly at all near the surface
  float last = 1;
  for (float y = -10; y >= -300; y -= 10) {
    const float s = DepthShade(y, 100);
    EXPECT_LT(s, last);
    EXPECT_GT(s, 0);
    last = s;
  }
  // A map's bottom, a third of the scale down.
  EXPECT_NEAR(DepthShade(-100.0f / 3, 100), 0.6f, 0.01f);
}

}  // namespace
}  // namespace engine::materials
