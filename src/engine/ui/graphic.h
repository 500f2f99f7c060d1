#pragma once
// The base of everything the canvas draws (images, labels): colour (tint and opacity), an
// optional material, and whether it takes presses. A graphic is drawn over its object's rect
// transform and must sit under a canvas to show or to take presses.
//
// Materials: a material whose shader has a drawer registered here draws the graphic's quads
// itself; any other material multiplies the graphic's colour by its `color` (the collection book
// darkens undiscovered cells that way).

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/ui_draw.h"

struct SDL_Texture;

namespace engine {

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

class Graphic : public UIBehaviour {
 public:
  Kind uiKind() const override { return Kind::Graphic; }

  Color color;
  std::shared_ptr<Material> material;

  // Takes presses (default true). A press goes to the topmost target under the pointer.
  bool raycastTarget() const override { return raycastTarget_; }
  void raycastTarget(bool v) { raycastTarget_ = v; }
  // Rank among press targets: later drawn is higher; interface graphics rank above the world.
  double drawOrder() const override { return drawOrder_; }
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
