/*
 * Climbs from an object through its parents and reports a point as clipped once one active mask's
 * screen rectangle does not contain it.
 */
#include "engine/ui/rect_mask.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool RectMask2D::ClipsOut(const GameObject* o, Vec2 p) {
  for (const GameObject* q = o; q; q = q->parent()) {
    auto* mask = q->GetComponent<RectMask2D>();
    if (!mask || !mask->isActiveAndEnabled()) continue;
    RectTransform* rt = RectTransform::Of(q);
    Rect r;
    // A mask without a screen rectangle clips nothing.
    if (rt && rt->ScreenRect(r) && !r.Contains(p)) return true;
  }
  return false;
}

}  // namespace engine
