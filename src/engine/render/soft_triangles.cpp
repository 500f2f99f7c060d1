/*
 * Draws indexed triangles by writing pixels straight into the target surface, and leaves to SDL
 * what it would turn into a copy. `DrawTrianglesInto` does its refusing before the first pixel, so
 * a false return leaves the target untouched. It then walks the index list holding one triangle
 * back, because only the next one tells whether the two pair up in `CopiedAsRectangle`. A pair
 * goes to SDL_RenderGeometry, and a lone triangle goes to `BlitTriangle` after a flush. There
 * three edge values decide which pixels are inside and also serve as the corner weights that
 * `Quotient` turns into texels and colours.
 */
#include "engine/render/soft_triangles.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// Vertices carry one bit below the pixel: a pixel's middle is at an odd coordinate. (Shifted
// left by multiplying: the same for negative values, and defined.)
constexpr int kFixedBits = 1;
// Pixel 3 spans 6 to 8 in these units and its middle is 7, while vertices, being on whole pixels,
// are even.
constexpr int kFixed = 1 << kFixedBits;
// Output coordinates beyond this many pixels are left to SDL: within it no product of the
// rasteriser's 32-bit arithmetic overflows.
constexpr float kMaxCoordinate = 8000;

struct Point {
  int x = 0, y = 0;
};

// Twice the signed area of a, b and (cx, cy): positive when they run clockwise on the screen (y
// down), zero when the point is on the line. It is linear in cx and cy, which is what lets the
// rasteriser step it by additions.
int Cross(const Point& a, const Point& b, int cx, int cy) {
  // At 8000 pixels a coordinate is 16000 here, a difference at most 32000 and each product at most
  // 1,024,000,000, so the result stays within 2,048,000,000 and fits an int.
  return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

// The top-left rule: pixels on a top or left edge belong to the triangle, others' to the
// neighbour.
bool TopLeft(const Point& a, const Point& b, bool clockwise) {
  // Going clockwise, a top edge runs to the right and a left edge runs upwards; the other winding
  // reverses both.
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// SDL_IntersectRect: an empty rectangle meets nothing.
bool Intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
  if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0) {
    out.w = out.h = 0;
    return false;
  }
  // `out` may be the same object as `a` or `b`, so the edges are worked out in locals before it is
  // written. Rectangles that do not meet give a width or height of zero or less.
  const int x0 = std::max(a.x, b.x), x1 = std::min(a.x + a.w, b.x + b.w);
  const int y0 = std::max(a.y, b.y), y1 = std::min(a.y + a.h, b.y + b.h);
  out = {x0, y0, x1 - x0, y1 - y0};
  return out.w > 0 && out.h > 0;
}

// A quotient n / d (d > 0, truncated toward zero as C divides) stepped by a fixed increment of n
// without dividing again.
class Quotient {
 public:
  // Floored division keeps both remainders in 0..d-1, also for negative n. With n = -7, step = 3,
  // d = 5, q is -2 and r is 3; after one `Next` they are -1 and 1, which is -4 / 5 floored.
  void Start(int64_t n, int64_t step, int64_t d) {
    d_ = d;
    q_ = FloorDiv(n, d);
    r_ = n - q_ * d;
    dq_ = FloorDiv(step, d);
    dr_ = step - dq_ * d;
  }
  void Next() {
    q_ += dq_;
    r_ += dr_;
    // Two remainders below d add up to less than 2d, so one carry is enough.
    if (r_ >= d_) {
      r_ -= d_;
      ++q_;
    }
  }
  // Turns the floored quotient back into C's truncated one: a negative quotient with a remainder
  // goes up by one, so -7 / 5 gives -1 and not -2.
  int value() const { return int(q_ + (q_ < 0 && r_ != 0 ? 1 : 0)); }

 private:
  static int64_t FloorDiv(int64_t n, int64_t d) {
    int64_t q = n / d;
    if ((n % d != 0) && (n < 0)) --q;
    return q;
  }
  int64_t q_ = 0, r_ = 0, dq_ = 0, dr_ = 0, d_ = 1;
};

struct Corner {
  Point src, dst;  // texel; output position in fixed point
  SDL_Color color;
};

// One triangle, as SDL_SW_BlitTriangle draws it with a blended texture (its "slow" path, the only
// one a blended texture takes), both surfaces ABGR8888.
void BlitTriangle(const SDL_Surface* src, SDL_Surface* dst, const SDL_Rect& clip, Corner k0,
                  Corner k1, Corner k2) {
  // The corners are passed by value, so the texel adjustment below changes only this call's
  // copies.
  Point &s0 = k0.src, &s1 = k1.src, &s2 = k2.src;
  const Point &d0 = k0.dst, &d1 = k1.dst, &d2 = k2.dst;
  const SDL_Color c0 = k0.color, c1 = k1.color, c2 = k2.color;
  int area = Cross(d0, d1, d2.x, d2.y);
  // The area is the divisor of the quotients below, so a triangle flattened to a line must leave
  // here.
  if (area == 0) return;
  auto same = [](SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  };
  const bool uniform = same(c0, c1) && same(c1, c2);

  // The bounding box in whole pixels.
  const int minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
  const int minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
  // Fixed x from 4 to 10 gives pixel 2 and width 3: the middles 5, 7 and 9 lie between the two
  // ends.
  SDL_Rect box{minX >> kFixedBits, minY >> kFixedBits, (maxX - minX) >> kFixedBits,
               (maxY - minY) >> kFixedBits};

  // Texture coordinates reach their largest value at most one texel before it.
  {
    const int sx = std::min({s0.x, s1.x, s2.x}), sy = std::min({s0.y, s1.y, s2.y});
    const int sw = std::max({s0.x, s1.x, s2.x}) - sx, sh = std::max({s0.y, s1.y, s2.y}) - sy;
    const int maxTx = sx + sw, maxTy = sy + sh;
    if (sw > 0)
      for (Point* s : {&s0, &s1, &s2})
        if (s->x == maxTx) --s->x;
    if (sh > 0)
      for (Point* s : {&s0, &s1, &s2})
        if (s->y == maxTy) --s->y;
  }

  // After both cuts the box lies within the target, which the row pointer below relies on.
  Intersect(box, SDL_Rect{0, 0, dst->w, dst->h}, box);
  Intersect(box, clip, box);
  if (box.w <= 0 || box.h <= 0) return;

  const bool clockwise = area > 0;
  area = std::abs(area);
  // Moving one pixel right changes w0, w1 and w2 by `d2d1y`, `d0d2y` and `d1d0y`; moving one down
  // changes them by `d1d2x`, `d2d0x` and `d0d1x`. A pixel is `kFixed` units, hence the factor.
  int d2d1y = (d1.y - d2.y) * kFixed, d0d2y = (d2.y - d0.y) * kFixed;
  int d1d0y = (d0.y - d1.y) * kFixed, d1d2x = (d2.x - d1.x) * kFixed;
  int d2d0x = (d0.x - d2.x) * kFixed, d0d1x = (d1.x - d0.x) * kFixed;
  // The weights sum to the area, so w0*s0 + w1*s1 + w2*s2 equals w0*(s0-s2) + w1*(s1-s2) +
  // s2*area, and texels need only two weights.
  const int s2s0x = s0.x - s2.x, s2s1x = s1.x - s2.x, s2s0y = s0.y - s2.y, s2s1y = s1.y - s2.y;
  // The first pixel's middle.
  const int px = box.x * kFixed + kFixed / 2;
  const int py = box.y * kFixed + kFixed / 2;
  // Each value belongs to the corner opposite its edge: zero on that edge, the whole area at the
  // corner.
  int w0Row = Cross(d1, d2, px, py), w1Row = Cross(d2, d0, px, py), w2Row = Cross(d0, d1, px, py);
  // Flipping values and steps together makes "inside" mean non-negative for both windings,
  // matching the absolute area.
  if (!clockwise) {
    for (int* v : {&d2d1y, &d0d2y, &d1d0y, &d1d2x, &d2d0x, &d0d1x, &w0Row, &w1Row, &w2Row})
      *v = -*v;
  }
  // A middle exactly on an edge has the value 0: it passes with bias 0 and fails with -1, so two
  // triangles sharing the edge do not both blend that pixel. The bias enters only the tests, not
  // the weights.
  const int bias0 = TopLeft(d1, d2, clockwise) ? 0 : -1;
  const int bias1 = TopLeft(d2, d0, clockwise) ? 0 : -1;
  const int bias2 = TopLeft(d0, d1, clockwise) ? 0 : -1;
  // In 32 bits, wrapping as the rasteriser's own product does.
  const int s2AreaX = int(uint32_t(s2.x) * uint32_t(area));
  const int s2AreaY = int(uint32_t(s2.y) * uint32_t(area));

  // Multiplying by 255 and dividing by 255 changes nothing, so full channels can skip the step
  // with the same result.
  const bool modColor = c0.r != 255 || c1.r != 255 || c2.r != 255 || c0.g != 255 || c1.g != 255 ||
                        c2.g != 255 || c0.b != 255 || c1.b != 255 || c2.b != 255;
  const bool modAlpha = c0.a != 255 || c1.a != 255 || c2.a != 255;

  const auto* srcPixels = static_cast<const Uint8*>(src->pixels);
  const int srcPitch = src->pitch;
  auto* row = static_cast<Uint8*>(dst->pixels) + box.y * dst->pitch + box.x * 4;
  const int64_t a64 = area;
  for (int y = 0; y < box.h; ++y, row += dst->pitch) {
    int w0 = w0Row, w1 = w1Row, w2 = w2Row;
    // The row starts advance before the `continue` below can skip the rest of the body.
    w0Row += d1d2x;
    w1Row += d2d0x;
    w2Row += d0d1x;
    // The row's pixels inside the triangle are one run: find its start, then step.
    int x = 0;
    while (x < box.w && !(w0 + bias0 >= 0 && w1 + bias1 >= 0 && w2 + bias2 >= 0)) {
      w0 += d2d1y;
      w1 += d0d2y;
      w2 += d1d0y;
      ++x;
    }
    if (x == box.w) continue;
    Quotient tx, ty, cr, cg, cb, ca;
    // Started at the first inside pixel, with the step of one pixel to the right. For corner
    // texels 0, 8, 0, area 64 and w1 = 16, the quotient is 16 * 8 / 64 = texel 2.
    tx.Start(int64_t(w0) * s2s0x + int64_t(w1) * s2s1x + s2AreaX,
             int64_t(d2d1y) * s2s0x + int64_t(d0d2y) * s2s1x, a64);
    ty.Start(int64_t(w0) * s2s0y + int64_t(w1) * s2s1y + s2AreaY,
             int64_t(d2d1y) * s2s0y + int64_t(d0d2y) * s2s1y, a64);
    // Inside the triangle the weights are non-negative and sum to the area, so a channel stays
    // between its smallest and largest corner values.
    auto channel = [&](Quotient& q, int v0, int v1, int v2) {
      q.Start(int64_t(w0) * v0 + int64_t(w1) * v1 + int64_t(w2) * v2,
              int64_t(d2d1y) * v0 + int64_t(d0d2y) * v1 + int64_t(d1d0y) * v2, a64);
    };
    if (!uniform) {
      channel(cr, c0.r, c1.r, c2.r);
      channel(cg, c0.g, c1.g, c2.g);
      channel(cb, c0.b, c1.b, c2.b);
      channel(ca, c0.a, c1.a, c2.a);
    }
    auto* out = reinterpret_cast<Uint32*>(row) + x;
    // A triangle is convex, so the first pixel that fails ends the row's run.
    for (; x < box.w && w0 + bias0 >= 0 && w1 + bias1 >= 0 && w2 + bias2 >= 0; ++x, ++out) {
      Uint32 texel;
      std::memcpy(&texel, srcPixels + ty.value() * srcPitch + tx.value() * 4, 4);
      Uint32 sR = texel & 0xff, sG = (texel >> 8) & 0xff, sB = (texel >> 16) & 0xff;
      Uint32 sA = texel >> 24;
      const Uint32 d = *out;
      Uint32 dR = d & 0xff, dG = (d >> 8) & 0xff, dB = (d >> 16) & 0xff, dA = d >> 24;
      Uint32 mR = c0.r, mG = c0.g, mB = c0.b, mA = c0.a;
      if (!uniform) {
        mR = Uint32(cr.value());
        mG = Uint32(cg.value());
        mB = Uint32(cb.value());
        mA = Uint32(ca.value());
      }
      if (modColor) {
        sR = sR * mR / 255;
        sG = sG * mG / 255;
        sB = sB * mB / 255;
      }
      if (modAlpha) sA = sA * mA / 255;
      // Colour is scaled by alpha first, then the target's share is added, each division
      // truncating by itself. Red 200 at alpha 128 over 100 gives 100 + 49 = 149. The two shares
      // are at most sA and 255 - sA, so no channel passes 255 and the packing needs no clamp.
      if (sA < 255) {
        sR = sR * sA / 255;
        sG = sG * sA / 255;
        sB = sB * sA / 255;
      }
      dR = sR + (255 - sA) * dR / 255;
      dG = sG + (255 - sA) * dG / 255;
      dB = sB + (255 - sA) * dB / 255;
      dA = sA + (255 - sA) * dA / 255;
      *out = dR | (dG << 8) | (dB << 16) | (dA << 24);

      // Weights and quotients must advance together, or texels and colours drift from the pixel
      // being tested.
      w0 += d2d1y;
      w1 += d0d2y;
      w2 += d1d0y;
      tx.Next();
      ty.Next();
      if (!uniform) {
        cr.Next();
        cg.Next();
        cb.Next();
        ca.Next();
      }
    }
  }
}

bool SameColor(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
         a.color.a == b.color.a;
}

// Whether triangles `prev` and `cur` make an upright rectangle of one colour, which SDL draws as
// a copy instead (the pairing of its software renderer's geometry).
bool CopiedAsRectangle(const SDL_Vertex* v, const int prev[3], const int cur[3]) {
  // Corners are matched by index, not position: triangles that repeat a vertex under another index
  // do not pair.
  int shared = 0;
  for (int j = 0; j < 3; ++j) shared += prev[j] == cur[0] || prev[j] == cur[1] || prev[j] == cur[2];
  if (shared != 2) return false;
  const int k0 = cur[0], k1 = cur[1], k2 = cur[2];
  auto x = [&](int k) { return v[k].position.x; };
  auto y = [&](int k) { return v[k].position.y; };
  int a, b;
  // Picks `a` as the top left and `b` as the bottom right corner of `cur`. For (0,0), (10,0),
  // (10,5) they are (0,0) and (10,5), leaving (10,0) as `c`.
  if (x(k0) <= x(k1) && y(k0) <= y(k1))
    a = x(k0) <= x(k2) && y(k0) <= y(k2) ? k0 : k2;
  else
    a = x(k1) <= x(k2) && y(k1) <= y(k2) ? k1 : k2;
  if (x(k0) >= x(k1) && y(k0) >= y(k1))
    b = x(k0) >= x(k2) && y(k0) >= y(k2) ? k0 : k2;
  else
    b = x(k1) >= x(k2) && y(k1) >= y(k2) ? k1 : k2;
  const int c = k0 != a && k0 != b ? k0 : k1 != a && k1 != b ? k1 : k2;
  const int c2 = prev[0] != a && prev[0] != b   ? prev[0]
                 : prev[1] != a && prev[1] != b ? prev[1]
                                                : prev[2];
  // Whether corner k takes one coordinate from `a` and the other from `b`, as the two remaining
  // corners of an upright rectangle do.
  auto right = [&](int k) {
    return (x(a) == x(k) && y(b) == y(k)) || (y(a) == y(k) && x(b) == x(k));
  };
  if (!right(c) || !right(c2)) return false;
  return SameColor(v[a], v[b]) && SameColor(v[a], v[c]) && SameColor(v[a], v[c2]);
}

}  // namespace

bool DrawTrianglesInto(SDL_Renderer* renderer, SDL_Surface* target, SDL_Texture* texture,
                       const SDL_Surface* pixels, const SDL_Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount) {
  // An `indexCount` of 0 is accepted, and draws nothing.
  if (!renderer || !target || !texture || !pixels || !vertices || !indices || vertexCount < 3 ||
      indexCount % 3 != 0)
    return false;
  Uint32 format = 0;
  int tw = 0, th = 0;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  if (SDL_QueryTexture(texture, &format, nullptr, &tw, &th) != 0 ||
      SDL_GetTextureBlendMode(texture, &blend) != 0)
    return false;
  // Texels are read from `pixels` at positions scaled by the texture's size, so the two sizes must
  // agree. The target is written without locking, so one that needs a lock is refused.
  if (format != SDL_PIXELFORMAT_ABGR8888 || pixels->format->format != SDL_PIXELFORMAT_ABGR8888 ||
      target->format->format != SDL_PIXELFORMAT_ABGR8888 || pixels->w != tw || pixels->h != th ||
      blend != SDL_BLENDMODE_BLEND || SDL_MUSTLOCK(target))
    return false;
  float scaleX = 0, scaleY = 0;
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  if (scaleX != 1 || scaleY != 1) return false;
  for (int i = 0; i < vertexCount; ++i) {
    const SDL_FPoint uv = vertices[i].tex_coord;
    // Written as a negated range test so that NaN, which fails each comparison, is refused too.
    if (!(uv.x >= 0 && uv.y >= 0 && uv.x <= 1 && uv.y <= 1)) return false;
  }
  for (int i = 0; i < indexCount; ++i)
    if (indices[i] < 0 || indices[i] >= vertexCount) return false;

  // Where the renderer draws: its viewport, within its clip rectangle when it has one.
  SDL_Rect viewport, clip;
  SDL_RenderGetViewport(renderer, &viewport);
  clip = viewport;
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_Rect r;
    SDL_RenderGetClipRect(renderer, &r);
    // SDL gives the clip rectangle relative to the viewport, while the blit works in target
    // pixels.
    r.x += viewport.x;
    r.y += viewport.y;
    Intersect(viewport, r, clip);
  }
  for (int i = 0; i < vertexCount; ++i) {
    const SDL_FPoint at = vertices[i].position;
    if (!(std::abs(at.x + float(viewport.x)) <= kMaxCoordinate &&
          std::abs(at.y + float(viewport.y)) <= kMaxCoordinate))
      return false;
  }

  // Positions are truncated before the viewport is added: x = 10.7 in a viewport at 5 becomes (10
  // + 5) * 2 = 30.
  auto corner = [&](int k) {
    const SDL_Vertex& v = vertices[k];
    Corner c;
    c.src = {int(v.tex_coord.x * float(tw)), int(v.tex_coord.y * float(th))};
    c.dst = {int(v.position.x) * kFixed + viewport.x * kFixed,
             int(v.position.y) * kFixed + viewport.y * kFixed};
    c.color = v.color;
    return c;
  };
  // Flushes for each triangle, since a pair handed to SDL earlier in this same call may still be
  // queued.
  auto triangle = [&](const int k[3]) {
    // What the renderer has queued lands first.
    SDL_RenderFlush(renderer);
    BlitTriangle(pixels, target, clip, corner(k[0]), corner(k[1]), corner(k[2]));
  };

  // The triangle held back; -1 in the first place means none, which no index can be after the
  // range check.
  int prev[3] = {-1, -1, -1};
  for (int i = 0; i < indexCount; i += 3) {
    const int cur[3] = {indices[i], indices[i + 1], indices[i + 2]};
    if (prev[0] == -1) {
      std::memcpy(prev, cur, sizeof prev);
      continue;
    }
    // Pairing empties the slot, so a triangle joins one pair at most. For A, B, C where only B and
    // C pair, A is drawn when B arrives, then B and C go to SDL together, in order.
    if (CopiedAsRectangle(vertices, prev, cur)) {
      const int pair[6] = {prev[0], prev[1], prev[2], cur[0], cur[1], cur[2]};
      SDL_RenderGeometry(renderer, texture, vertices, vertexCount, pair, 6);
      prev[0] = -1;
      continue;
    }
    triangle(prev);
    std::memcpy(prev, cur, sizeof prev);
  }
  // The last triangle has no successor to pair with and is still held here.
  if (prev[0] != -1) triangle(prev);
  return true;
}

}  // namespace engine
