/*
 * Copies the global Energy value onto the finish bar, measuring the fill's width first because the
 * marker's place is worked out from it.
 */
#include "game/run/finish/sync_over_ui_system.h"

#include <string>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "toolkit/helpers/math_helper.h"

namespace drelmoor {

void SyncOverUISystem::update(float) {
  const EntityPtr& g = global();
  const float value = g->Need<Energy>().value;
  const auto& bar = g->Need<OverDistanceUI>();
  float width = 0;
  if (engine::Image* fill = bar.fg.get()) {
    fill->fillAmount = value;
    width = engine::RectTransform::RectOf(fill->gameObject()).w;
  }
  engine::GameObject* point = bar.point.get();
  if (!point) return;
  // The offset runs from minus half the width to plus half: at width 400, 0.25 gives -100 and 1
  // gives 200. Without a fill image the width stays 0, so the marker sits at 0.
  point->localPosition({(value - 0.5f) * width, 0, 0});
  if (engine::GameObject* label = point->GetChild(1))
    if (auto* text = label->GetComponent<engine::Text>()) {
      std::string depth = std::to_string(MathHelper::ToInt(value * static_cast<float>(bar.max)));
      // Unchanged text keeps the label's picture.
      if (text->text != depth) text->text = std::move(depth);
    }
}

}  // namespace drelmoor
