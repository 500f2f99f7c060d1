#include "engine/render/materials/material_drawers.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/materials/cell_shape.h"
#include "engine/render/renderer.h"
#include "engine/render/soft_triangles.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace engine::materials {
namespace {

// Material properties by id, found once (cells are drawn by the hundred every frame).
const Material::PropertyId kInverseId = Material::PropertyToID("_Inverse");
const Material::PropertyId kHalfCutId = Material::PropertyToID("_HalfCut");
const Material::PropertyId kMaxId = Material::PropertyToID("_Max");
const Material::PropertyId kHalfHightId = Material::PropertyToID("_HalfHight");

// Output pixels: how far the rounded corners may stray from a true circle, and how far a cell's
// outline is pushed out so that neighbours overlap instead of showing a seam between them.
constexpr float kArcTolerance = 0.35f;
constexpr float kBleed = 0.5f;
// Horizontal bands a backdrop tile is drawn in, so its darkening follows the depth smoothly: as
// triangles with the shade at every vertex, or as copies with one shade each.
constexpr int kBackdropBands = 8;
constexpr int kBackdropCopyBands = 24;

// Where the sprite's rectangle lies in the world: picture point (x, y) in 0..1 is at
// origin + ax * x + ay * y.
struct PictureFrame {
  Vec2 origin, ax, ay;
  float z = 0;
  Vec2 World(Vec2 f) const { return origin + ax * f.x + ay * f.y; }
  Vec2 Output(const RenderContext& ctx, Vec2 f) const {
    const Vec2 w = World(f);
    return ctx.WorldToOutput({w.x, w.y, z});
  }
};

PictureFrame FrameOf(const SpriteRenderer& r, const Sprite& s) {
  const GameObject* o = r.gameObject();
  const Vec3 p = o->position();
  const Vec3 scale = o->lossyScale();
  const Vec2 size = s.worldSize();
  const float w = size.x * scale.x * (r.flipX ? -1 : 1);
  const float h = size.y * scale.y * (r.flipY ? -1 : 1);
  const float a = o->rotation() * kDegToRad;
  const float c = std::cos(a), sn = std::sin(a);
  PictureFrame f;
  f.ax = {c * w, sn * w};
  f.ay = {-sn * h, c * h};
  f.origin = p.xy() - f.ax * s.pivot().x - f.ay * s.pivot().y;
  f.z = p.z;
  return f;
}

Uint8 Channel(float v) {
  return Uint8(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}

// Whether any of the picture's rectangle reaches the output.
bool Visible(const RenderContext& ctx, const PictureFrame& f) {
  const Vec2 corners[4] = {f.Output(ctx, {0, 0}), f.Output(ctx, {1, 0}), f.Output(ctx, {1, 1}),
                           f.Output(ctx, {0, 1})};
  const Rect b = Rect::Bounding(corners, 4);
  const Vec2 out = ctx.logicalSize * ctx.scale;
  return b.x <= out.x && b.y <= out.y && b.x + b.w >= 0 && b.y + b.h >= 0;
}

// Output pixels across the picture's x extent.
float OutputWidth(const RenderContext& ctx, const PictureFrame& f) {
  return f.ax.magnitude() * ctx.outputPixelsPerUnit();
}

// Whether polygon `p` is convex (no turn the other way round).
bool Convex(const Polygon& p) {
  float sign = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    const Vec2 a = p[(i + 1) % n] - p[i], b = p[(i + 2) % n] - p[(i + 1) % n];
    const float cross = a.x * b.y - a.y * b.x;
    if (std::abs(cross) < 1e-9f) continue;
    if (sign == 0) sign = cross;
    if (cross * sign < 0) return false;
  }
  return true;
}

// Draws the pieces (each a fan from its first vertex) textured with the picture, each vertex
// coloured `tint` times shade(world point, picture point). A convex piece is fanned from its
// centre instead: the software renderer visits every pixel of a triangle's bounding box, and the
// long thin triangles of a fan from one corner would make it visit most of the cell many times.
void DrawPieces(RenderContext& ctx, SDL_Texture* texture, Sprite& picture, const PictureFrame& f,
                const std::vector<Polygon>& pieces, Color tint,
                const std::function<float(Vec2 world, Vec2 picture)>& shade) {
  if (tint.a <= 0) return;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  auto vertex = [&](Vec2 v) {
    const Vec2 world = f.World(v);
    const Vec2 out = f.Output(ctx, v);
    const float s = shade ? shade(world, v) : 1;
    SDL_Vertex vx;
    vx.position = {out.x, out.y};
    vx.color = {Channel(tint.r * s), Channel(tint.g * s), Channel(tint.b * s), Channel(tint.a)};
    // A bled outline reaches a hair past the picture: it shows the picture's edge.
    vx.tex_coord = {std::clamp(v.x, 0.0f, 1.0f), std::clamp(1 - v.y, 0.0f, 1.0f)};
    vertices.push_back(vx);
  };
  for (const Polygon& p : pieces) {
    const int n = int(p.size());
    if (n < 3) continue;
    const int first = int(vertices.size());
    if (n > 4 && Convex(p)) {
      Vec2 centre{};
      for (const Vec2& v : p) centre = centre + v;
      vertex(centre / float(n));
      for (const Vec2& v : p) vertex(v);
      for (int i = 0; i < n; ++i) {
        indices.push_back(first);
        indices.push_back(first + 1 + i);
        indices.push_back(first + 1 + (i + 1) % n);
      }
      continue;
    }
    for (const Vec2& v : p) vertex(v);
    for (int i = 1; i + 1 < n; ++i) {
      indices.push_back(first);
      indices.push_back(first + i);
      indices.push_back(first + i + 1);
    }
  }
  if (indices.empty()) return;
  if (texture) {
    // Plain sprites leave their tint on the shared texture; here the vertices carry it.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  if (texture && ctx.target &&
      DrawTrianglesInto(ctx.sdl, ctx.target, texture, picture.surface(), vertices.data(),
                        int(vertices.size()), indices.data(), int(indices.size())))
    return;
  SDL_RenderGeometry(ctx.sdl, texture, vertices.data(), int(vertices.size()), indices.data(),
                     int(indices.size()));
}

// The picture a material's renderer draws: its sprite, else the material's main texture.
Sprite* PictureOf(const SpriteRenderer& r, const Material& m) {
  return r.sprite ? r.sprite.get() : m.mainTexture.get();
}

void DrawGround(RenderContext& ctx, const SpriteRenderer& r, const Material& m) {
  Sprite* s = PictureOf(r, m);
  if (!s) return;
  const PictureFrame f = FrameOf(r, *s);
  if (!Visible(ctx, f)) return;
  SDL_Texture* texture = s->TextureFor(ctx.sdl);
  if (!texture) return;
  const CellShape shape = CellShape::FromMaterial(m);
  const float width = OutputWidth(ctx, f);
  if (!(width > 0) || !std::isfinite(width)) return;
  // The arc's radius in output pixels, and as many pieces as keep it round to the eye.
  const float radiusPx = std::clamp(shape.radius, 0.0f, 0.5f) * std::sqrt(0.5f) * width;
  int segments = 2;
  if (radiusPx > kArcTolerance) {
    const float step = std::acos(1 - kArcTolerance / radiusPx);
    segments = int(std::clamp(std::ceil(1.5707964f / step), 2.0f, 24.0f));
  }
  std::vector<Polygon> pieces = CellPieces(shape, segments);
  Bleed(pieces, kBleed / width, false);
  const float max = m.GetFloat(kMaxId, 0);
  DrawPieces(ctx, texture, *s, f, pieces, r.color * m.color,
             [max](Vec2 world, Vec2) { return DepthShade(world.y, max); });
}

void DrawGrass(RenderContext& ctx, const SpriteRenderer& r, const Material& m) {
  Sprite* s = PictureOf(r, m);
  if (!s) return;
  const PictureFrame f = FrameOf(r, *s);
  if (!Visible(ctx, f)) return;
  const Vec4 half = m.GetVector(kHalfCutId, {0, 1, 0, 1});
  const auto pieces = CutPieces(m.GetInt(kInverseId, 0) != 0, {half.x, half.y}, {half.z, half.w});
  // A picture that could not be made into a texture draws nothing, not a blank shape.
  if (SDL_Texture* texture = s->TextureFor(ctx.sdl))
    DrawPieces(ctx, texture, *s, f, pieces, r.color * m.color, nullptr);
}

// Horizontal bands of the whole picture.
std::vector<Polygon> Bands(int n) {
  std::vector<Polygon> bands;
  for (int i = 0; i < n; ++i) {
    const float y0 = float(i) / float(n), y1 = float(i + 1) / float(n);
    bands.push_back({{0, y0}, {1, y0}, {1, y1}, {0, y1}});
  }
  return bands;
}

void DrawBackdrop(RenderContext& ctx, const SpriteRenderer& r, const Material& m) {
  Sprite* s = PictureOf(r, m);
  if (!s) return;
  const PictureFrame f = FrameOf(r, *s);
  if (!Visible(ctx, f)) return;
  const float max = m.GetFloat(kMaxId, 0);
  // The depth of a point of the tile, measured from the tile's centre: the tile reaches the half
  // height the material was given above and below it (its own when it was given none).
  const float halfHeight = m.GetFloat(kHalfHightId, 0);
  const float ownHalf = (std::abs(f.ax.y) + std::abs(f.ay.y)) / 2;
  const float stretch = halfHeight > 0 && ownHalf > 0 ? halfHeight / ownHalf : 1;
  const Vec2 centre = f.World({0.5f, 0.5f});
  auto shade = [&](Vec2 world, Vec2) {
    return DepthShade(centre.y + (world.y - centre.y) * stretch, max);
  };
  SDL_Texture* texture = s->TextureFor(ctx.sdl);
  const Color tint = r.color * m.color;
  if (!texture || tint.a <= 0) return;
  // A tile that is not turned is copied band by band, each band tinted by the shade at its
  // middle: a picture the size of the screen costs the software renderer many times more as
  // textured triangles than as copies. The band edges are whole output rows, so bands neither
  // overlap nor leave a row between them.
  const float straight = 1e-5f * (f.ax.magnitude() + f.ay.magnitude());
  if (std::abs(f.ax.y) <= straight && std::abs(f.ay.x) <= straight) {
    const Vec2 bottomLeft = f.Output(ctx, {0, 0}), topRight = f.Output(ctx, {1, 1});
    // Both side edges are rounded to whole output columns, like the band edges: a tile beside
    // another then starts on the column where that one ends, with no seam between them.
    const float x0 = std::round(std::min(bottomLeft.x, topRight.x));
    const float x1 = std::round(std::max(bottomLeft.x, topRight.x));
    const int flip = (f.ax.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (f.ay.y < 0 ? SDL_FLIP_VERTICAL : 0);
    const Vec2 px = s->size();
    SDL_SetTextureAlphaMod(texture, Channel(tint.a));
    for (int i = 0; i < kBackdropCopyBands; ++i) {
      const float p0 = float(i) / kBackdropCopyBands, p1 = float(i + 1) / kBackdropCopyBands;
      // Output rows grow downward; the picture's y grows upward.
      const float top = std::round(f.Output(ctx, {0, p1}).y);
      const float bottom = std::round(f.Output(ctx, {0, p0}).y);
      if (std::abs(bottom - top) < 1) continue;
      // A band under an opaque picture drawn later (the sky over the backdrop) is not copied.
      if (ctx.Hidden({x0, std::min(top, bottom), x1 - x0, std::abs(bottom - top)})) continue;
      const float shadeAt = shade(f.World({0.5f, (p0 + p1) / 2}), {0.5f, (p0 + p1) / 2});
      SDL_SetTextureColorMod(texture, Channel(tint.r * shadeAt), Channel(tint.g * shadeAt),
                             Channel(tint.b * shadeAt));
      const int rowTop = int(std::round((1 - p1) * px.y));
      const int rowBottom = int(std::round((1 - p0) * px.y));
      const SDL_Rect src{0, rowTop, int(px.x), std::max(1, rowBottom - rowTop)};
      const SDL_FRect dst{x0, std::min(top, bottom), x1 - x0, std::abs(bottom - top)};
      SDL_RenderCopyExF(ctx.sdl, texture, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
    }
    return;
  }
  DrawPieces(ctx, texture, *s, f, Bands(kBackdropBands), tint, shade);
}

void DrawEarth(RenderContext& ctx, const SpriteRenderer& r, const Material& m) {
  Sprite* s = PictureOf(r, m);
  if (!s) return;
  const PictureFrame f = FrameOf(r, *s);
  if (!Visible(ctx, f)) return;
  const float max = m.GetFloat(kMaxId, 0);
  if (SDL_Texture* texture = s->TextureFor(ctx.sdl))
    DrawPieces(ctx, texture, *s, f, Bands(1), r.color * m.color,
               [max](Vec2 world, Vec2) { return DepthShade(world.y, max); });
}

}  // namespace

void RegisterDrawers() {
  static std::once_flag once;
  std::call_once(once, [] {
    Material::RegisterDrawer(kGroundShader, DrawGround);
    Material::RegisterDrawer(kGrassShader, DrawGrass);
    Material::RegisterDrawer(kBackdropShader, DrawBackdrop);
    Material::RegisterDrawer(kEarthShader, DrawEarth);
  });
}

}  // namespace engine::materials
