#include "engine/render/materials/cell_shape.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"

namespace engine::materials {
namespace {

// Material properties by id, found once (cells are drawn by the hundred every frame).
const Material::PropertyId kRadiusId = Material::PropertyToID("_R");
const Material::PropertyId kInverseId = Material::PropertyToID("_Inverse");
const Material::PropertyId kHalfCutId = Material::PropertyToID("_HalfCut");
const Material::PropertyId kCutId = Material::PropertyToID("_Cut");

constexpr float kPi = 3.14159265358979f;
// Fractions this close to 0 or 1 are no cut; pieces smaller than this are dropped.
constexpr float kEps = 1e-4f;
const Vec2 kCentre{0.5f, 0.5f};

// The corners counter-clockwise, with their bits.
struct CornerAt {
  int bit;
  Vec2 at;
};
constexpr CornerAt kCorners[4] = {{kCornerRight, {1, 0.5f}},
                                  {kCornerUp, {0.5f, 1}},
                                  {kCornerLeft, {0, 0.5f}},
                                  {kCornerDown, {0.5f, 0}}};

// The cell's edge in picture fractions.
const float kEdge = std::sqrt(0.5f);

Vec2 Unit(Vec2 v) {
  const float m = v.magnitude();
  return m > 0 ? v / m : v;
}

// The arc that rounds corner `i`, from its tangent point on the edge coming from the previous
// corner to the one on the edge to the next corner, `segments` pieces (segments + 1 points).
// A cell's corners are right angles, so the arc is a quarter circle.
void AppendArc(Polygon& out, int i, float radius, int segments) {
  const Vec2 c = kCorners[i].at;
  const Vec2 prev = kCorners[(i + 3) % 4].at, next = kCorners[(i + 1) % 4].at;
  const float r = radius * kEdge;
  const Vec2 t1 = c + Unit(prev - c) * r;
  // The centre lies on the bisector, r * sqrt(2) from the corner, towards the cell's centre.
  const Vec2 centre = c + Unit(kCentre - c) * (r * std::sqrt(2.0f));
  const float a1 = std::atan2(t1.y - centre.y, t1.x - centre.x);
  out.push_back(t1);
  for (int k = 1; k < segments; ++k) {
    const float a = a1 + (kPi / 2) * float(k) / float(segments);
    out.push_back({centre.x + std::cos(a) * r, centre.y + std::sin(a) * r});
  }
  out.push_back(c + Unit(next - c) * r);
}

// Keeps the part of convex polygon `p` where a*x + b*y + c >= 0.
Polygon Clip(const Polygon& p, float a, float b, float c) {
  Polygon out;
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i) {
    const Vec2 s = p[i], e = p[(i + 1) % n];
    const float ds = a * s.x + b * s.y + c, de = a * e.x + b * e.y + c;
    if (ds >= 0) out.push_back(s);
    // An edge crosses the line only when its ends lie strictly on opposite sides; an end on the
    // line is kept as it is.
    if ((ds > 0 && de < 0) || (ds < 0 && de > 0)) {
      const float t = ds / (ds - de);
      out.push_back(s + (e - s) * t);
    }
  }
  return out;
}

// Half-planes as (a, b, c): a*x + b*y + c >= 0.
struct HalfPlane {
  float a, b, c;
};
// Along x the fraction is the opening's width at the side named.
HalfPlane XOpen(AxisCut x) {
  return x.side < 0.5f ? HalfPlane{-1, 0, x.fraction} : HalfPlane{1, 0, x.fraction - 1};
}
// Along y the fraction is the kept ground's height at the side named (1: the bottom).
HalfPlane YKept(AxisCut y) {
  return y.side >= 0.5f ? HalfPlane{0, -1, y.fraction} : HalfPlane{0, 1, y.fraction - 1};
}
HalfPlane Flip(HalfPlane h) {
  return {-h.a, -h.b, -h.c};
}
Polygon Clip(const Polygon& p, HalfPlane h) {
  return Clip(p, h.a, h.b, h.c);
}

void AddIfSolid(std::vector<Polygon>& out, Polygon in) {
  Polygon p;
  for (const Vec2& v : in)
    if (p.empty() || (v - p.back()).sqrMagnitude() > kEps * kEps) p.push_back(v);
  while (p.size() > 1 && (p.front() - p.back()).sqrMagnitude() <= kEps * kEps) p.pop_back();
  if (p.size() >= 3 && std::abs(SignedArea(p)) > kEps * kEps) out.push_back(std::move(p));
}

// What stays of convex `base` where not every cut opens it, as convex pieces: the part the x cut
// keeps, and of the x cut's opening the part the y cut keeps.
void AppendKeptByCuts(std::vector<Polygon>& out, const Polygon& base, AxisCut x, AxisCut y) {
  if (x.cuts()) AddIfSolid(out, Clip(base, Flip(XOpen(x))));
  if (y.cuts()) AddIfSolid(out, Clip(x.cuts() ? Clip(base, XOpen(x)) : base, YKept(y)));
}

}  // namespace

bool AxisCut::cuts() const {
  return fraction > kEps && fraction < 1 - kEps;
}

CellShape CellShape::FromMaterial(const Material& m) {
  CellShape s;
  s.radius = m.GetFloat(kRadiusId, s.radius);
  s.hollow = m.GetInt(kInverseId, 0) != 0;
  const Vec4 half = m.GetVector(kHalfCutId, {0, 1, 0, 1});
  s.x = {half.x, half.y};
  s.y = {half.z, half.w};
  const Vec4 cut = m.GetVector(kCutId, {});
  s.corners = (cut.x > 0.5f ? kCornerUp : 0) | (cut.y > 0.5f ? kCornerRight : 0) |
              (cut.z > 0.5f ? kCornerDown : 0) | (cut.w > 0.5f ? kCornerLeft : 0);
  return s;
}

bool CellShape::drawsHollow() const {
  return hollow && !(x.fraction <= kEps && y.fraction <= kEps);
}

Polygon RoundedDiamond(int corners, float radius, int arcSegments) {
  radius = std::clamp(std::isfinite(radius) ? radius : 0.0f, 0.0f, 0.5f);
  arcSegments = std::max(1, arcSegments);
  Polygon p;
  for (int i = 0; i < 4; ++i) {
    if ((corners & kCorners[i].bit) && radius > kEps)
      AppendArc(p, i, radius, arcSegments);
    else
      p.push_back(kCorners[i].at);
  }
  // Arcs of radius 0.5 meet at the middle of their edge: one point, not two.
  Polygon out;
  for (const Vec2& v : p)
    if (out.empty() || (v - out.back()).sqrMagnitude() > kEps * kEps) out.push_back(v);
  if (out.size() > 1 && (out.front() - out.back()).sqrMagnitude() <= kEps * kEps) out.pop_back();
  return out;
}

std::vector<Polygon> CellPieces(const CellShape& shape, int arcSegments) {
  const float radius = std::clamp(std::isfinite(shape.radius) ? shape.radius : 0.0f, 0.0f, 0.5f);
  arcSegments = std::max(1, arcSegments);
  const Polygon rounded = RoundedDiamond(shape.corners, radius, arcSegments);
  std::vector<Polygon> out;
  if (!shape.drawsHollow()) {
    if (!shape.x.cuts() && !shape.y.cuts())
      AddIfSolid(out, rounded);
    else
      AppendKeptByCuts(out, rounded, shape.x, shape.y);
    return out;
  }
  // The fillets: each flagged corner outside its arc, fanned from the corner itself. The arc's
  // points are the very ones of the rounded diamond, so the pieces meet without seams.
  if (radius > kEps) {
    for (int i = 0; i < 4; ++i) {
      if (!(shape.corners & kCorners[i].bit)) continue;
      Polygon fillet{kCorners[i].at};
      AppendArc(fillet, i, radius, arcSegments);
      AddIfSolid(out, std::move(fillet));
    }
  }
  AppendKeptByCuts(out, rounded, shape.x, shape.y);
  return out;
}

std::vector<Polygon> CutPieces(bool inverse, AxisCut x, AxisCut y) {
  const Polygon quad{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  std::vector<Polygon> out;
  if (!inverse)
    out.push_back(quad);
  else
    AppendKeptByCuts(out, quad, x, y);
  return out;
}

void Bleed(std::vector<Polygon>& pieces, float amount, bool square) {
  if (!(amount > 0)) return;
  // The outline is a square (or the diamond) about the centre: scaling its points about the
  // centre moves every edge outward by the same distance.
  const float inset = square ? 0.5f : 0.5f * kEdge;  // centre to edge
  const float grow = 1 + amount / inset;
  for (Polygon& p : pieces) {
    for (Vec2& v : p) {
      const Vec2 d = v - kCentre;
      const float along =
          square ? std::max(std::abs(d.x), std::abs(d.y)) : std::abs(d.x) + std::abs(d.y);
      if (along >= 0.5f - kEps) v = kCentre + d * grow;
    }
  }
}

float SignedArea(const Polygon& p) {
  float a = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    const Vec2 s = p[i], e = p[(i + 1) % n];
    a += s.x * e.y - e.x * s.y;
  }
  return a / 2;
}

float Area(const std::vector<Polygon>& pieces) {
  float a = 0;
  for (const Polygon& p : pieces) a += std::abs(SignedArea(p));
  return a;
}

bool Contains(const std::vector<Polygon>& pieces, Vec2 q) {
  for (const Polygon& p : pieces) {
    bool inside = false;
    for (size_t i = 0, n = p.size(), j = n - 1; i < n; j = i++) {
      const Vec2 a = p[i], b = p[j];
      // On the edge counts as inside.
      const Vec2 ab = b - a, aq = q - a;
      const float cross = ab.x * aq.y - ab.y * aq.x;
      const float dot = ab.x * aq.x + ab.y * aq.y;
      if (std::abs(cross) <= 1e-6f && dot >= 0 && dot <= ab.sqrMagnitude()) return true;
      if ((a.y > q.y) != (b.y > q.y) && q.x < a.x + (q.y - a.y) * (b.x - a.x) / (b.y - a.y))
        inside = !inside;
    }
    if (inside) return true;
  }
  return false;
}

float DepthShade(float worldY, float max) {
  if (!(max > 0) || !(worldY < 0)) return 1;
  // A map's bottom lies a third of the way down the scale: about 0.6 there.
  constexpr float kFalloff = 6;
  const float t = -worldY / max;
  return 1 / (1 + kFalloff * t * t);
}

}  // namespace engine::materials
