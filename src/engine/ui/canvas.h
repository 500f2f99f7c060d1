#pragma once
// The interface canvas: a screen-space renderer that draws the interface objects below it in
// hierarchy order (parents before children, siblings in order), above the world.
//
// A root canvas places its object at the centre of the logical screen with scale 1, so a child's
// local position is measured from the screen centre in logical pixels and `position()` of an
// interface object is its point on the logical screen (origin bottom left). Its rectangle is the
// whole screen. A canvas inside another is drawn as part of it, unless `overrideSorting` makes
// it sort on its own by `sortingOrder`.
//
// The canvas pass (`Refresh`) lays the tree out: re-anchors rect transforms against their
// parents (a new screen aspect), applies content size fitters and grid layout groups, and ranks
// the graphics for the interface dispatch. It runs before the pointer events of each frame and
// again in the frame's cover pass, which lists the graphics to draw and leaves out what an opaque
// picture drawn later covers wholly, on this canvas or a later one (see
// `Graphic::OpaqueOutputRect`); its own opaque pictures in turn hide the world below them. The
// frame looks the same.

#include <SDL_rect.h>

#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/ui_draw.h"

namespace engine {

class Graphic;

class Canvas : public Renderer {
 public:
  Canvas();
  ~Canvas() override;

  bool overrideSorting = false;

  void Awake() override;
  bool screenSpace() const override { return true; }
  void Draw(RenderContext& ctx) override;
  bool CullPieces(RenderContext& ctx, std::vector<Rect>& covers) override;

  // No canvas above it in the hierarchy.
  bool isRootCanvas() const;
  // Drawn by itself (a root canvas, or a nested one that sorts on its own).
  bool drawsItself() const;
  // The canvas rectangle in its own space: the logical screen for a root canvas.
  Rect rect() const;

  // Lays this canvas's tree out and ranks its graphics, without drawing.
  void Refresh();
  // Refreshes every canvas that draws itself, ranking them as the renderer draws them.
  static void RefreshAll();
  static const std::vector<Canvas*>& all();
  // The nearest canvas at or above `o`, or null.
  static Canvas* Of(const GameObject* o);

 private:
  struct Clip {
    bool on = false;
    SDL_Rect rect{};
  };
  void Place();
  // Lays out (and with a context draws) `o` and its subtree; `m` maps `parentRect`'s space to
  // the logical screen.
  void Walk(GameObject* o, const Affine2& parentM, const Rect& parentRect, RenderContext* ctx,
            const Clip& clip);
  // Lays the tree out, and with a context lists the graphics to draw.
  void List(RenderContext* ctx);
  // The cover pass over what was listed, from the top down, against `covers` (what is drawn
  // later, opaque), to which it adds its own large opaque graphics.
  void CullListed(RenderContext& ctx, std::vector<Rect>& covers);
  // Draws what was listed, in order, leaving out what the cover pass found hidden; each graphic
  // gets the part of `covers` that lies over it.
  void DrawListed(RenderContext& ctx, const Rect* covers);

  // A graphic the pass met, to be drawn: its rect and where it goes.
  struct Listed {
    Graphic* graphic = nullptr;
    Affine2 m;
    Rect rect;
    Clip clip;
    int covers = 0;  // how many of the opaque covers lie over it
    bool hidden = false;
    bool bounded = false;  // `bounds` known
    Rect bounds;           // the output pixels it may touch
  };
  std::vector<Listed> draws_;
  bool listed_ = false;  // listed and culled by the frame's cover pass, not drawn yet

  double rank_ = 1;
  double counter_ = 0;
};

}  // namespace engine
