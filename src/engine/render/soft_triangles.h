#pragma once
// Textured, vertex-coloured triangles drawn straight into the surface a software renderer draws
// on, pixel for pixel as SDL 2's software renderer draws them, at a fraction of its cost.
//
// SDL's rasteriser puts every vertex on a whole pixel, keeps the top-left rule, and for every
// pixel divides to find its texel and its colour (six 64-bit divisions) before blending in
// 0..255 steps. Here the same quotients are stepped along each row of the triangle instead, so
// the ground cells of a 1080x1920 screenshot cost a few nanoseconds a pixel instead of ~17. Pairs
// of triangles that SDL itself turns into a copy (an upright rectangle of one colour) are still
// handed to SDL, in order.
//
// Only the case the game draws is taken: a blended 32-bit RGBA texture onto a 32-bit RGBA
// target, texture coordinates within 0..1. Anything else returns false and draws nothing, for
// the caller to use SDL_RenderGeometry.

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

// Draws the triangles `indices` (`indexCount`, a multiple of 3) of `vertices` with `texture`,
// whose pixels are `pixels`, into `target`, the surface `renderer` draws on. Queued draws of the
// renderer are flushed first, so the order of draws holds.
bool DrawTrianglesInto(SDL_Renderer* renderer, SDL_Surface* target, SDL_Texture* texture,
                       const SDL_Surface* pixels, const SDL_Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount);

}  // namespace engine
