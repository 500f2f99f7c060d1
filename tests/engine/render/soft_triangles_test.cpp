// Triangles drawn straight into a software renderer's surface come out byte for byte as SDL's
// own software renderer draws them: seeded random triangles, fans and quads of every kind the
// game draws (shaded, faded, of one colour, turned, off the edges), under a viewport and a clip
// rectangle, over a picture with see-through parts.

#include "engine/render/soft_triangles.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace engine {
namespace {

// Draws each triangle list twice on one software renderer, through SDL_RenderGeometry and through
// DrawTrianglesInto, and counts the bytes that differ. Picture makes the patterned pixels, and
// Target turns two such pictures into textures and owns the surface that both ways draw on.
// Target::Draw repaints the whole frame before the triangles, so both runs start from the same
// bytes. The second test looks at the return value instead: a list or state that DrawTrianglesInto
// does not handle must give false.
constexpr int kW = 320, kH = 240;

// The caller frees the surface. Equal arguments give equal pixels, as the generator is seeded
// here.
SDL_Surface* Picture(int w, int h, unsigned seed) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  std::mt19937 rng(seed);
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < w; ++x) {
      row[x * 4] = Uint8(x * 7 + y);
      row[x * 4 + 1] = Uint8(y * 5);
      row[x * 4 + 2] = Uint8(rng());
      // Opaque mostly, with see-through and half-clear patches.
      const int a = (x / 9 + y / 7) % 5;
      row[x * 4 + 3] = a == 0 ? 0 : a == 1 ? Uint8(rng()) : 255;
    }
  }
  return s;
}

// Members are initialised in the order they are declared, so surface must stay above renderer,
// which is created on it.
struct Target {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SDL_Texture* texture = nullptr;
  SDL_Texture* under = nullptr;
  Target(SDL_Surface* picture, SDL_Surface* backdrop) {
    texture = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    under = SDL_CreateTextureFromSurface(renderer, backdrop);
    SDL_SetTextureBlendMode(under, SDL_BLENDMODE_BLEND);
  }
  // The textures go before the renderer they belong to, and the surface goes last because the
  // renderer draws into it.
  ~Target() {
    SDL_DestroyTexture(texture);
    SDL_DestroyTexture(under);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  // Clears, draws the backdrop (so a queued draw comes before the triangles), then the triangles
  // straight or through SDL; the pixels.
  std::vector<Uint8> Draw(SDL_Surface* picture, const std::vector<SDL_Vertex>& v,
                          const std::vector<int>& idx, bool straight, const SDL_Rect* viewport,
                          const SDL_Rect* clip) {
    // A copy without a destination fills the current viewport, so the viewport and clip of the
    // last call must go before the backdrop is drawn.
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 20, 40, 60, 128);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, under, nullptr, nullptr);
    SDL_RenderSetViewport(renderer, viewport);
    SDL_RenderSetClipRect(renderer, clip);
    if (straight) {
      EXPECT_TRUE(DrawTrianglesInto(renderer, surface, texture, picture, v.data(), int(v.size()),
                                    idx.data(), int(idx.size())));
    } else {
      SDL_RenderGeometry(renderer, texture, v.data(), int(v.size()), idx.data(), int(idx.size()));
    }
    // SDL may hold draws in a queue, so the surface is read only after a flush.
    SDL_RenderFlush(renderer);
    const auto* p = static_cast<const Uint8*>(surface->pixels);
    // A copy, because the next Draw paints over the same surface.
    return std::vector<Uint8>(p, p + size_t(surface->pitch) * kH);
  }
};

SDL_Vertex Vertex(float x, float y, float u, float v, SDL_Color c) {
  SDL_Vertex out;
  out.position = {x, y};
  out.tex_coord = {u, v};
  out.color = c;
  return out;
}

TEST(SoftTrianglesTest, TrianglesComeOutAsSdlDrawsThem) {
  SDL_Surface* picture = Picture(97, 61, 1);
  SDL_Surface* backdrop = Picture(kW, kH, 2);
  Target target(picture, backdrop);
  ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
  std::mt19937 rng(7);
  auto coord = [&](float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(rng);
  };
  auto color = [&](bool plain) {
    if (plain) return SDL_Color{255, 255, 255, 255};
    // Alpha is 255 unless the number divides by 3, so about two colours in three are opaque.
    return SDL_Color{Uint8(rng()), Uint8(rng()), Uint8(rng()), Uint8(rng() % 3 ? 255 : rng())};
  };
  const SDL_Rect viewport{13, 9, 280, 200}, clip{20, 15, 150, 170};
  struct Case {
    const char* what;
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
  };
  std::vector<Case> cases;
  for (int i = 0; i < 40; ++i) {
    Case c{"random triangles", {}, {}};
    // Of every four cases one is all white, one has a single random colour at its nine corners,
    // and two have a colour for each corner.
    const bool plain = i % 4 == 0, shared = i % 4 == 1;
    const SDL_Color one = color(false);
    for (int k = 0; k < 9; ++k)
      c.v.push_back(Vertex(coord(-60, kW + 60), coord(-60, kH + 60), coord(0, 1), coord(0, 1),
                           shared ? one : color(plain)));
    // Three separate triangles, then a fourth that takes one corner from each of them: 0, 4 and 8.
    c.idx = {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 4, 8};
    cases.push_back(std::move(c));
  }
  // Upright quads as the cells are drawn (two triangles from a corner), shaded top to bottom,
  // of one colour (SDL copies those), mirrored in the picture, and a fan from a centre.
  for (int i = 0; i < 12; ++i) {
    const float x = coord(-30, 250), y = coord(-30, 180), w = coord(5, 120), h = coord(5, 120);
    const SDL_Color top = color(false), bottom = i % 3 == 0 ? top : color(false);
    // For odd i u0 is 1 and u1 is 0, so the picture runs from right to left.
    const float u0 = i % 2 ? 1.0f : 0.0f, u1 = 1 - u0;
    Case c{"an upright quad", {}, {}};
    c.v = {Vertex(x, y, u0, 0, top), Vertex(x + w, y, u1, 0, top),
           Vertex(x + w, y + h, u1, 1, bottom), Vertex(x, y + h, u0, 1, bottom)};
    c.idx = {0, 1, 2, 0, 2, 3};
    cases.push_back(std::move(c));
    Case fan{"a fan from its centre", {}, {}};
    fan.v = {Vertex(x + w / 2, y + h / 2, 0.5f, 0.5f, top), Vertex(x, y, 0, 0, top),
             Vertex(x + w, y, 1, 0, top), Vertex(x + w, y + h, 1, 1, bottom),
             Vertex(x, y + h, 0, 1, bottom)};
    // The last triangle goes from corner 4 back to corner 1 and closes the fan.
    fan.idx = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1};
    cases.push_back(std::move(fan));
  }
  for (const Case& c : cases)
    for (int where = 0; where < 3; ++where) {
      SCOPED_TRACE(::testing::Message() << c.what << ", "
                                        << (where == 0   ? "whole surface"
                                            : where == 1 ? "in a viewport"
                                                         : "clipped"));
      const SDL_Rect* vp = where >= 1 ? &viewport : nullptr;
      // SDL takes the clip relative to the viewport: 20,15 in a viewport at 13,9 starts at 33,24
      // on the surface.
      const SDL_Rect* cl = where == 2 ? &clip : nullptr;
      const std::vector<Uint8> sdl = target.Draw(picture, c.v, c.idx, false, vp, cl);
      const std::vector<Uint8> ours = target.Draw(picture, c.v, c.idx, true, vp, cl);
      size_t differ = 0;
      for (size_t i = 0; i < sdl.size(); ++i) differ += sdl[i] != ours[i];
      EXPECT_EQ(differ, 0u);
    }
  SDL_FreeSurface(picture);
  SDL_FreeSurface(backdrop);
}

TEST(SoftTrianglesTest, WhatItDoesNotDrawIsLeftToSdl) {
  SDL_Surface* picture = Picture(16, 16, 3);
  SDL_Surface* backdrop = Picture(kW, kH, 4);
  Target target(picture, backdrop);
  const std::vector<SDL_Vertex> v = {Vertex(0, 0, 0, 0, {255, 255, 255, 255}),
                                     Vertex(50, 0, 1, 0, {255, 255, 255, 255}),
                                     Vertex(0, 50, 0, 1, {255, 255, 255, 255})};
  const int idx[3] = {0, 1, 2};
  // True when DrawTrianglesInto turns the list down. Each check below changes one thing, and the
  // blend and scale are put back before the next, so a refusal has a single cause.
  auto refused = [&](const std::vector<SDL_Vertex>& vs, SDL_Texture* texture, SDL_Surface* pixels) {
    return !DrawTrianglesInto(target.renderer, target.surface, texture, pixels, vs.data(),
                              int(vs.size()), idx, 3);
  };
  std::vector<SDL_Vertex> outside = v;
  outside[1].tex_coord.x = 1.5f;
  EXPECT_TRUE(refused(outside, target.texture, picture)) << "texture coordinates past 1";
  std::vector<SDL_Vertex> far = v;
  far[2].position.y = 1e6f;
  EXPECT_TRUE(refused(far, target.texture, picture)) << "a vertex far off the surface";
  SDL_SetTextureBlendMode(target.texture, SDL_BLENDMODE_ADD);
  EXPECT_TRUE(refused(v, target.texture, picture)) << "another blend";
  SDL_SetTextureBlendMode(target.texture, SDL_BLENDMODE_BLEND);
  SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  EXPECT_TRUE(refused(v, target.texture, other)) << "pixels of another layout";
  SDL_FreeSurface(other);
  SDL_RenderSetScale(target.renderer, 2, 2);
  EXPECT_TRUE(refused(v, target.texture, picture)) << "a scaled renderer";
  SDL_RenderSetScale(target.renderer, 1, 1);
  // With everything put back the same list is accepted, so the refusals above came from the
  // changes.
  EXPECT_FALSE(refused(v, target.texture, picture));
  SDL_FreeSurface(picture);
  SDL_FreeSurface(backdrop);
}

}  // namespace
}  // namespace engine
