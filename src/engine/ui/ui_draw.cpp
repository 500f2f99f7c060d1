#include "engine/ui/ui_draw.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {
Uint8 Channel(float v) {
  return Uint8(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}
}  // namespace

Affine2 Affine2::Local(const GameObject& o) {
  const Vec3 p = o.localPosition();
  const Vec3 s = o.localScale();
  const float r = o.localRotation() * kDegToRad;
  if (r == 0) return {s.x, 0, 0, s.y, p.x, p.y};
  const float cs = std::cos(r), sn = std::sin(r);
  return {cs * s.x, -sn * s.y, sn * s.x, cs * s.y, p.x, p.y};
}

Affine2 Affine2::World(const GameObject& o) {
  const Vec3 origin = o.TransformPoint({0, 0, 0});
  const Vec3 ex = o.TransformPoint({1, 0, 0});
  const Vec3 ey = o.TransformPoint({0, 1, 0});
  return {ex.x - origin.x, ey.x - origin.x, ex.y - origin.y, ey.y - origin.y, origin.x, origin.y};
}

Rect AlignedOutputRect(const RenderContext& ctx, const Affine2& m, const Rect& local) {
  const Vec2 p0 = ctx.ScreenToOutput(m.Apply({local.x, local.y}));
  const Vec2 p1 = ctx.ScreenToOutput(m.Apply({local.x + local.w, local.y + local.h}));
  // Sizes a rounding error away from whole pixels are whole, so the software renderer keeps its
  // plain copy instead of a scaled one.
  auto whole = [](float v) {
    const float r = std::round(v);
    return std::abs(v - r) < 1e-3f ? r : v;
  };
  return {std::min(p0.x, p1.x), std::min(p0.y, p1.y), whole(std::abs(p1.x - p0.x)),
          whole(std::abs(p1.y - p0.y))};
}

void FillOutputRect(const RenderContext& ctx, const Rect& dst, Color tint) {
  if (tint.a <= 0 || dst.w < 1 || dst.h < 1) return;
  SDL_SetRenderDrawBlendMode(ctx.sdl, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(ctx.sdl, Channel(tint.r), Channel(tint.g), Channel(tint.b),
                         Channel(tint.a));
  const SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
  SDL_RenderFillRectF(ctx.sdl, &d);
}

void DrawQuad(const RenderContext& ctx, SDL_Texture* texture, const Affine2& m, Rect local,
              Vec2 uvMin, Vec2 uvMax, Color tint) {
  if (tint.a <= 0 || local.w <= 0 || local.h <= 0) return;
  SDL_Renderer* sdl = ctx.sdl;
  const Uint8 r = Channel(tint.r), g = Channel(tint.g), b = Channel(tint.b), a = Channel(tint.a);
  const bool wholeTexture = uvMin == Vec2{0, 0} && uvMax == Vec2{1, 1};

  if (m.axisAligned() && (wholeTexture || !texture)) {
    const Rect out = AlignedOutputRect(ctx, m, local);
    const SDL_FRect dst{out.x, out.y, out.w, out.h};
    if (dst.w < 0.01f || dst.h < 0.01f) return;
    if (!texture) {
      SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(sdl, r, g, b, a);
      SDL_RenderFillRectF(sdl, &dst);
      return;
    }
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    const int flip = (m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d < 0 ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0)
      SDL_RenderCopyF(sdl, texture, nullptr, &dst);
    else
      SDL_RenderCopyExF(sdl, texture, nullptr, &dst, 0, nullptr, SDL_RendererFlip(flip));
    return;
  }

  // A quarter turn (the quad still axis-aligned on screen) is copied turned: the software
  // renderer takes two triangles that make an upright rectangle for a plain copy and would lose
  // the turn, drawing the picture upright and mirrored.
  if (texture && m.QuarterTurn()) {
    // Where the own x axis points: up for a turn anticlockwise, down for one clockwise.
    const bool anticlockwise = m.c > 0;
    // The own y axis lies against the turn when the picture is mirrored along it.
    const bool flipY = anticlockwise ? m.b > 0 : m.b < 0;
    const float w = std::abs(m.c) * local.w * ctx.scale, h = std::abs(m.b) * local.h * ctx.scale;
    if (w < 0.01f || h < 0.01f) return;
    const Vec2 centre =
        ctx.ScreenToOutput(m.Apply({local.x + local.w / 2, local.y + local.h / 2}));
    const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const SDL_Rect src{int(std::lround(uvMin.x * tw)), int(std::lround((1 - uvMax.y) * th)),
                       std::max(1, int(std::lround((uvMax.x - uvMin.x) * tw))),
                       std::max(1, int(std::lround((uvMax.y - uvMin.y) * th)))};
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    // SDL turns clockwise on a screen whose y grows downward.
    SDL_RenderCopyExF(sdl, texture, &src, &dst, anticlockwise ? -90 : 90, nullptr,
                      flipY ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    return;
  }

  // Rotated, skewed or partly sampled: two triangles. The texture's own modulation is reset so
  // only the vertex colour tints it, whatever the last plain copy of the texture left there.
  if (texture) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  } else {
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
  }
  const Vec2 corners[4] = {{local.x, local.y},
                           {local.x + local.w, local.y},
                           {local.x + local.w, local.y + local.h},
                           {local.x, local.y + local.h}};
  // Texture coordinates in SDL run from the top left.
  const Vec2 uv[4] = {{uvMin.x, 1 - uvMin.y},
                      {uvMax.x, 1 - uvMin.y},
                      {uvMax.x, 1 - uvMax.y},
                      {uvMin.x, 1 - uvMax.y}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 o = ctx.ScreenToOutput(m.Apply(corners[i]));
    v[i].position = {o.x, o.y};
    v[i].color = {r, g, b, a};
    v[i].tex_coord = {uv[i].x, uv[i].y};
  }
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(sdl, texture, v, 4, kIndices, 6);
}

}  // namespace engine
