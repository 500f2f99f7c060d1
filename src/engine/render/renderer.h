#pragma once
// Drawing: the render context handed to drawables, the drawable base `Renderer`, and the frame's
// draw pass. World drawables are drawn first, sorted by (sortingLayer, sortingOrder, farther z
// first, creation order); screen-space drawables (the interface canvas) are drawn above them.
// Besides the world renderers, the world pass draws every `WorldDrawable` that is in the world
// this frame (an interface graphic that no canvas holds), sorted among them by the same key.
//
// The frame leaves out what is certain to be hidden. A cover pass runs from the top down, the
// interface first, then the world: a renderer whose output rectangle lies wholly inside the
// opaque rectangle of something drawn after it (a sky picture over the ground cells behind it, a
// screen-filling interface panel over the whole world) is not drawn at all, and drawers that copy
// in pieces skip the pieces that are (`RenderContext::Hidden`). The frame looks exactly the same;
// the fill it saves is what a phone's screen pays for, and a picture left out is not decoded.

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Camera;
class Sprite;

struct RenderContext {
  SDL_Renderer* sdl = nullptr;
  // The surface `sdl` draws on when it is a software renderer drawing into a surface of ours
  // (headless screenshots), else null: textured triangles are then drawn into it directly.
  SDL_Surface* target = nullptr;
  // Output pixels per logical pixel.
  float scale = 1;
  Vec2 logicalSize{1080, 1920};
  Camera* camera = nullptr;

  // Logical screen point (origin bottom left) to output pixels (origin top left).
  Vec2 ScreenToOutput(Vec2 p) const { return {p.x * scale, (logicalSize.y - p.y) * scale}; }
  // World point through the camera to output pixels.
  Vec2 WorldToOutput(Vec3 p) const;
  // Output pixels per world unit.
  float outputPixelsPerUnit() const;

  // The opaque rectangles (output pixels) of what the pass draws later, over the drawable being
  // drawn now.
  const Rect* occluders = nullptr;
  int occluderCount = 0;
  // Whether output rectangle `r` is wholly covered by something drawn later and opaque.
  bool Hidden(const Rect& r) const;
  // Clips output rectangle `r` to the output; false when no part of it is on the output, where
  // nothing drawn shows.
  bool ClipToOutput(Rect& r) const;
  // Whether an opaque rectangle is large enough to count as a cover: small ones would only make
  // the list long.
  bool LargeCover(const Rect& r) const;

  // Draws `texture` (or a solid rectangle when it is null) with its pivot at `outputPos`,
  // `outputSize` in output pixels (negative flips), rotated counter-clockwise by `degrees`.
  void DrawTexture(SDL_Texture* texture, Vec2 outputPos, Vec2 outputSize, Vec2 pivot, float degrees,
                   Color tint) const;
  // Draws a sprite placed in the world: position, world rotation and world scale.
  void DrawSpriteWorld(Sprite& sprite, Vec3 position, float degrees, Vec2 scale, Color tint,
                       bool flipX = false, bool flipY = false) const;
};

class Renderer : public Behaviour {
 public:
  Renderer();
  ~Renderer() override;
  int sortingLayer = 0;
  int sortingOrder = 0;
  // Drawn in the screen pass (above the world) instead of through the camera.
  virtual bool screenSpace() const { return false; }
  virtual void Draw(RenderContext& ctx) = 0;
  // The output pixels (top-left origin) it may touch this frame; false when it cannot tell, and
  // then it is always drawn.
  virtual bool OutputBounds(const RenderContext&, Rect&) const { return false; }
  // A rectangle of output pixels it certainly covers with opaque pixels this frame; false when
  // there is none.
  virtual bool OpaqueOutputRect(RenderContext&, Rect&) { return false; }
  // For a renderer that draws many pieces of its own (the interface canvas): the cover pass lists
  // the pieces and culls each against `covers` (what is drawn later, opaque, topmost first; read
  // through `RenderContext::Hidden`), then adds the covers of its own pieces; the draw that
  // follows in the same frame draws that list, each piece with `ctx.occluders` pointing at
  // `covers` (as the pass leaves it) and its own count. False (the default): the renderer is one
  // drawable, culled whole by its `OutputBounds` and `OpaqueOutputRect`.
  virtual bool CullPieces(RenderContext&, std::vector<Rect>& /*covers*/) { return false; }

  // Every live renderer, in creation order.
  static const std::vector<Renderer*>& all();
};

// Something the world pass draws that is not a renderer itself. It registers while it lives.
class WorldDrawable {
 public:
  struct SortKey {
    int sortingLayer = 0;
    int sortingOrder = 0;
    float z = 0;          // world depth: the farther (larger) z is drawn first
    uint64_t serial = 0;  // creation order of the behaviour, the last tie-break
  };

  WorldDrawable();
  virtual ~WorldDrawable();
  WorldDrawable(const WorldDrawable&) = delete;
  WorldDrawable& operator=(const WorldDrawable&) = delete;

  // Whether it is drawn in the world this frame; when it is, `key` says where it sorts.
  virtual bool InWorld(SortKey& key) const = 0;
  virtual void DrawInWorld(RenderContext& ctx) = 0;

  // Every live world drawable, in creation order.
  static const std::vector<WorldDrawable*>& all();
};

// Clears to the camera's background and draws every active renderer and world drawable in order.
// A frame that meets pictures not decoded yet decodes them and is drawn again, until it meets
// none. Pictures that may still turn out hidden (under a larger picture drawn later that is not
// decoded either) wait for the next pass: once the cover is in, what it hides is not met at all.
void RenderFrame(RenderContext& ctx);
// Walks the frame as `RenderFrame` would draw it and queues the decodes of the pictures it meets
// undecoded on the decode pool, without waiting for them: the frame drawn later finds them in,
// or nearly.
void StartPictureDecodes(RenderContext& ctx);

}  // namespace engine
