#pragma once
// The shapes the dig site's materials cut out of their pictures, as polygons in the picture's own
// frame: x from the picture's left edge (0) to its right edge (1), y from its bottom edge (0) to
// its top edge (1). Texture coordinates are (x, 1 - y).
//
// A cell picture holds one diamond-shaped ground cell whose corners touch the middle of the
// picture's edges: Up (0.5, 1), Right (1, 0.5), Down (0.5, 0), Left (0, 0.5). The cell's shape:
//
// - Rounded corners. A solid cell has its flagged corners rounded off; a hollow (dug) cell is open
//   inside and keeps a ground fillet in each flagged corner, the part of the corner outside the
//   same arc. So where a solid cell's rounded corner or a dug cell's fillet meets straight edges of
//   its neighbours, the earth runs on without a step. The radius is a fraction of the cell's edge
//   (0.5 at most: the arcs of one edge then meet at its middle).
// - Straight cuts, each given by a side and a fraction of the picture. The side is named as its
//   texture coordinate: along x, 0 is the left edge and 1 the right edge; along y, 0 is the top
//   edge and 1 the bottom edge. Along x the fraction is the width of the opening at that side (a
//   shaft wall cut at 0.5 whose open half faces the side it names); along y it is the height of
//   the ground kept at that side (1: a floor that high). A fraction of 0 or less, or 1 or more,
//   is no cut on that axis.
//   A hollow cell is open only where every cut opens it (so a floor or a wall keeps ground); a
//   solid cell with a cut loses the part where every cut opens it.
// - A hollow cell whose fractions are 0 on both axes draws as solid: that is the dig site's way of
//   replacing the straight cuts of a shaft cell with rounded corners.

#include <vector>

#include "engine/core/math.h"

namespace engine {
class Material;
}

namespace engine::materials {

using Polygon = std::vector<Vec2>;

// Corners of a cell.
enum CellCorner : int { kCornerUp = 1, kCornerRight = 2, kCornerDown = 4, kCornerLeft = 8 };

// One axis's straight cut.
struct AxisCut {
  float side = 0;      // 0 or 1, as the texture coordinate of the side it is measured from
  float fraction = 1;  // of the picture's width or height
  bool cuts() const;
};

struct CellShape {
  float radius = 0.23f;  // of rounded corners and fillets, as a fraction of the cell's edge
  bool hollow = false;
  int corners = 0;  // CellCorner bits
  AxisCut x, y;

  // From the material parameters "_R" (float), "_Inverse" (int: 1 hollow), "_HalfCut"
  // (x side, x fraction, y side, y fraction) and "_Cut" (Up, Right, Down, Left, each 0 or 1).
  static CellShape FromMaterial(const Material& m);
  // Hollow once the rule above (zero fractions draw solid) is applied.
  bool drawsHollow() const;
};

// The ground of a cell as pieces; each can be drawn as a triangle fan from its first vertex.
// `arcSegments` is the number of straight pieces each rounded corner is drawn with.
std::vector<Polygon> CellPieces(const CellShape& shape, int arcSegments);

// The ground of a rectangular picture (a grass piece): the whole picture, or when `inverse`, the
// part that stays where the cuts open it (as for a hollow cell, without corners). Each piece is
// convex.
std::vector<Polygon> CutPieces(bool inverse, AxisCut x, AxisCut y);

// The diamond of a cell, counter-clockwise from the Right corner, with the flagged corners
// rounded (`arcSegments` pieces each).
Polygon RoundedDiamond(int corners, float radius, int arcSegments);

// Moves the vertices that lie on the cell's outline (the diamond's edges, or the picture's edges
// when `square`) outward by `amount` (in picture fractions), so that neighbouring cells overlap by
// a hair instead of leaving a seam of background between them.
void Bleed(std::vector<Polygon>& pieces, float amount, bool square);

// Signed area (counter-clockwise positive).
float SignedArea(const Polygon& p);
// Total unsigned area of the pieces.
float Area(const std::vector<Polygon>& pieces);
// Whether `p` lies inside one of the pieces (or on its edge).
bool Contains(const std::vector<Polygon>& pieces, Vec2 p);

// The brightness factor (0..1] of earth at world height `worldY` when the depth scale is `max`:
// 1 at the surface and above, falling slowly near the surface and faster deeper down; with a
// `max` of 0 or less there is no darkening.
float DepthShade(float worldY, float max);

}  // namespace engine::materials
