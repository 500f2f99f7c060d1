#pragma once
// Geometry for drawing the interface: a 2D affine transform from an object's own space to the
// logical screen, and a textured quad drawn through it.

#include <cmath>

#include "engine/core/math.h"

struct SDL_Texture;

namespace engine {

class GameObject;
struct RenderContext;

// (x, y) → (a·x + b·y + tx, c·x + d·y + ty).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  // This transform after `o` (o first, then this).
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d,        c * o.a + d * o.c,
            c * o.b + d * o.d, a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
  }
  bool axisAligned() const { return std::abs(b) < 1e-6f && std::abs(c) < 1e-6f; }
  // Turned a quarter (either way, mirrored or not, any scale): the own axes lie across the
  // screen's.
  bool QuarterTurn() const {
    constexpr float kAcross = 1e-5f;
    return std::abs(a) <= kAcross * std::abs(c) && std::abs(d) <= kAcross * std::abs(b) &&
           !axisAligned();
  }

  // The object's own placement in its parent: translate, rotate, scale.
  static Affine2 Local(const GameObject& o);
  // The object's space to the world (for interface objects: the logical screen).
  static Affine2 World(const GameObject& o);
};

// Draws `texture` over `local` (a rectangle in the space `m` maps to the logical screen),
// sampling the texture between `uvMin` and `uvMax` (0..1, measured from the texture's bottom
// left), multiplied by `tint`. A null texture fills the quad with `tint`.
void DrawQuad(const RenderContext& ctx, SDL_Texture* texture, const Affine2& m, Rect local,
              Vec2 uvMin, Vec2 uvMax, Color tint);
// Where an axis-aligned quad lands in output pixels, as `DrawQuad` copies it (sizes a rounding
// error away from whole pixels made whole).
Rect AlignedOutputRect(const RenderContext& ctx, const Affine2& m, const Rect& local);
// Fills output rectangle `dst` with `tint`, blended: the pixels a copy of a white picture tinted
// `tint` gives, without sampling a picture (on the software renderer such a copy is scaled and
// tinted pixel by pixel, some five times the cost of a fill). A rectangle less than a pixel
// across draws nothing, as such a copy draws nothing there.
void FillOutputRect(const RenderContext& ctx, const Rect& dst, Color tint);

}  // namespace engine
