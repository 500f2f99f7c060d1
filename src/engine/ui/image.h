#pragma once
// An image: a sprite stretched over its object's rectangle, tinted by `color` (opacity in
// alpha). With a fill method only part of it shows, `fillAmount` (0..1) of the width or height
// from `fillOrigin`, the picture cut, not squeezed (bars, gauges). An image without a sprite
// draws nothing (a missing sprite shows as nothing, never as a white box); plain rectangles use
// `Graphic::WhiteSprite()`.

#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

class Sprite;

class Image : public Graphic {
 public:
  enum class FillMethod { None, Horizontal, Vertical };
  // Fill origins: horizontal fills grow from the left (0) or right (1), vertical ones from the
  // bottom (0) or top (1).
  static constexpr int kOriginLeft = 0, kOriginRight = 1, kOriginBottom = 0, kOriginTop = 1;

  std::shared_ptr<Sprite> sprite;
  FillMethod fillMethod = FillMethod::None;
  int fillOrigin = 0;
  float fillAmount = 1;
  // Keeps the sprite's proportions inside the rectangle, centred.
  bool preserveAspect = false;

  // Sizes the rect transform to the sprite's pixel size (1 logical pixel per sprite pixel).
  void SetNativeSize();

  // The part of `rect` drawn and the part of the sprite it shows (0..1 from its bottom left);
  // false when nothing shows (no fill left).
  struct Quad {
    Rect local;
    Vec2 uvMin{0, 0}, uvMax{1, 1};
  };
  bool ComputeQuad(const Rect& rect, Quad& out) const;

  // A plain rectangle (the white sprite, no material) under an opaque graphic drawn later is
  // drawn only around it: a full-screen dim under a popup's panel fills the screen once, not
  // twice.
  void Render(RenderContext& ctx, const Affine2& m, const Rect& local) override;
  bool OutputBounds(const RenderContext& ctx, const Affine2& m, const Rect& local,
                    Rect& out) const override;
  // Only an upright, unmirrored copy of the whole decoded picture at full opacity, with no
  // material, covers anything: its opaque rows.
  bool OpaqueOutputRect(RenderContext& ctx, const Affine2& m, const Rect& local,
                        Rect& out) override;

 private:
  // The quad's rectangle in output pixels when it is drawn as one upright, unmirrored copy.
  bool UprightOutputRect(const RenderContext& ctx, const Affine2& m, const Quad& q,
                         Rect& out) const;
};

}  // namespace engine
