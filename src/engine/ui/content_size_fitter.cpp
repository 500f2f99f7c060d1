/*
 * Turns the preferred size of a text, or failing that a grid, into a size delta on the axes set to
 * fit. With neither on the object nothing changes.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/core/game_object.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

void ContentSizeFitter::FitIn(RectTransform& rt, const Rect& parent) {
  if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
  Vec2 preferred;
  if (Text* t = gameObject()->GetComponent<Text>())
    preferred = t->preferredSize();
  else if (GridLayoutGroup* g = gameObject()->GetComponent<GridLayoutGroup>())
    preferred = g->preferredSize();
  else
    return;
  // The delta adds to the span between the anchors, so that span is taken off: anchors 0.25 to
  // 0.75 in a 400 wide parent span 200, and a preferred 260 gives 60.
  const Vec2 span{(rt.anchorMax().x - rt.anchorMin().x) * parent.w,
                  (rt.anchorMax().y - rt.anchorMin().y) * parent.h};
  Vec2 delta = rt.sizeDelta();
  if (horizontalFit == FitMode::PreferredSize) delta.x = preferred.x - span.x;
  if (verticalFit == FitMode::PreferredSize) delta.y = preferred.y - span.y;
  if (!(delta == rt.sizeDelta())) rt.sizeDelta(delta);
}

void ContentSizeFitter::SetLayout() {
  if (RectTransform* rt = RectTransform::Of(gameObject()))
    FitIn(*rt, RectTransform::RectOf(gameObject()->parent()));
}

}  // namespace engine
