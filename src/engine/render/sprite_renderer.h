#pragma once
// Draws a sprite at its object's world position, rotation and scale, tinted by `color`.
// A material with a registered drawer replaces the plain textured quad.

#include <memory>

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color;
  bool flipX = false, flipY = false;
  // Shared between renderers like an editor's material asset; may be null (plain sprite).
  std::shared_ptr<Material> material;

  // Presses on the sprite reach its object's behaviours (like a collider in the world).
  bool takesPresses = false;

  void Draw(RenderContext& ctx) override;
  // The sprite's rectangle when it is not turned; opaque rows of a plain sprite at full opacity.
  bool OutputBounds(const RenderContext& ctx, Rect& out) const override;
  bool OpaqueOutputRect(RenderContext& ctx, Rect& out) override;
  bool ScreenRect(Rect& out) const override;
  bool raycastTarget() const override { return takesPresses; }
  double drawOrder() const override;
  // The sprite's rectangle in world units (axis-aligned, ignoring rotation).
  Rect worldBounds() const;
};

}  // namespace engine
