/*
 * Reads the feel's switch and finds the world point where an object shows.
 */
#include "game/screens/feel/feel.h"

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"

namespace drelmoor {

bool FeelOn() {
  return engine::Engine::Get().settings().GetBool(kFeelSetting, true);
}

engine::Vec3 CentreOf(const engine::GameObject& o) {
  const engine::RectTransform* rt = engine::RectTransform::Of(&o);
  if (!rt) return o.position();
  const engine::Vec2 c = rt->rect().center();
  // The centre is in local coordinates, so it is carried into the world.
  return o.TransformPoint({c.x, c.y, 0});
}

}  // namespace drelmoor
