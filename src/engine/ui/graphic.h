#pragma once
// The base of everything the canvas draws (images, labels): colour (tint and opacity), an
// optional material, and whether it takes presses. A graphic is drawn over its object's rect
// transform. Under a canvas it is part of the interface; a graphic that no canvas holds (a label
// beside a world sprite) is drawn in the world instead: its rectangle, in logical pixels, is read
// as hundredths of a world unit in its object's space (a 100x100 rectangle is one unit square),
// shown through the camera and sorted with the world's sprites by its `sortingLayer`,
// `sortingOrder`, depth and creation order. Only a graphic under a canvas takes presses.
//
// Materials: a material whose shader has a drawer registered here draws the graphic's quads
// itself; any other material multiplies the graphic's colour by its `color` (the collection book
// darkens undiscovered cells that way).

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/ui_draw.h"

struct SDL_Texture;

namespace engine {

class Camera;
class Canvas;
class Material;
class RectTransform;
class Sprite;
struct RenderContext;

// One textured quad of a graphic, as a material drawer receives it.
struct UIQuad {
  SDL_Texture* texture = nullptr;  // null: a solid quad
  Affine2 m;                       // the quad's space to the logical screen
  Rect local;
  Vec2 uvMin{0, 0}, uvMax{1, 1};  // from the texture's bottom left
  Color tint;                     // colour × widget tint (without the material's colour)
};

class Graphic : public UIBehaviour, public WorldDrawable {
 public:
  Kind uiKind() const override { return Kind::Graphic; }

  Color color;
  std::shared_ptr<Material> material;
  // Where the graphic sorts among the world's sprites when no canvas holds it; a canvas draws
  // its graphics in hierarchy order and ignores these.
  int sortingLayer = 0;
  int sortingOrder = 0;

  // Takes presses (default true). A press goes to the topmost target under the pointer.
  bool raycastTarget() const override { return raycastTarget_; }
  void raycastTarget(bool v) { raycastTarget_ = v; }
  // Rank among press targets: later drawn is higher; interface graphics rank above the world.
  double drawOrder() const override { return drawOrder_; }
  // Under a canvas: its rectangle on the logical screen. In the world: the rectangle it covers
  // through the main camera.
  bool ScreenRect(Rect& out) const override;
  // Whether the logical screen point `p` is on the graphic (its rectangle, rotation included,
  // inside every clipping mask above it).
  bool Contains(Vec2 p) const;

  // The rect transform of the object, added when it has none.
  RectTransform* rectTransform();
  Canvas* canvas() const;

  // Set by widgets (a button's state colour, a toggle's check mark): multiplies the colour.
  Color widgetTint() const { return widgetTint_; }
  void widgetTint(Color c) { widgetTint_ = c; }
  bool widgetHidden() const { return widgetHidden_; }
  void widgetHidden(bool h) { widgetHidden_ = h; }

  void Awake() override;

  // Draws the graphic over `local` (its rect), `m` mapping it to the logical screen.
  virtual void Render(RenderContext& ctx, const Affine2& m, const Rect& local) = 0;
  // The canvas lists the graphic to draw this frame, before asking where it draws: a graphic
  // that reads what it shows when it first shows reads it here.
  virtual void WillDraw() {}
  // For the canvas's pass, which leaves out what a later opaque graphic covers: the output
  // rectangle (output pixels) that drawing over `local` may touch, and the one it covers wholly
  // and opaquely. By default a graphic is always drawn and covers nothing.
  virtual bool OutputBounds(const RenderContext&, const Affine2&, const Rect&, Rect&) const {
    return false;
  }
  virtual bool OpaqueOutputRect(RenderContext&, const Affine2&, const Rect&, Rect&) {
    return false;
  }

  // Drawn in the world: enabled, shown, active in the hierarchy and under no canvas.
  bool InWorld(SortKey& key) const override;
  void DrawInWorld(RenderContext& ctx) override;
  // The object's space, read as hundredths of a unit, to the logical screen through `camera`
  // (null: 100 logical pixels per unit from the world origin).
  Affine2 WorldToScreen(const Camera* camera) const;

  using MaterialDrawer =
      std::function<void(RenderContext&, const Graphic&, const Material&, const UIQuad&)>;
  static void RegisterMaterialDrawer(const std::string& shader, MaterialDrawer drawer);

  // A white sprite for plain coloured rectangles (panels, fades, bars).
  static std::shared_ptr<Sprite> WhiteSprite();

 protected:
  // The colour the graphic is drawn with: colour × widget tint.
  Color drawColor() const { return color * widgetTint_; }
  // Draws a quad through the material (drawer or colour multiply).
  void DrawWithMaterial(RenderContext& ctx, const UIQuad& q) const;
  RectTransform* FindRect() const;

 private:
  friend class Canvas;
  bool raycastTarget_ = true;
  double drawOrder_ = 0;
  Color widgetTint_;
  bool widgetHidden_ = false;
  mutable RectTransform* rect_ = nullptr;
};

}  // namespace engine
