/*
 * Lays out the dig counter's text and icon as one centred row from their current widths, then
 * writes the new count, so the measuring comes before the text changes.
 */
#include "game/screens/hud/dig_info_ui_system.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace drelmoor {

void DigInfoUISystem::update(float) {
  const Entity& g = *global();
  const DigInfoUI& ui = g.Need<DigInfoUI>();
  const DigCount& count = g.Need<DigCount>();
  engine::RectTransform* txt = ui.txt.get();
  engine::RectTransform* img = ui.img.get();
  if (txt && img) {
    const float w1 = txt->size().x;
    const float w2 = img->size().x;
    const float s = ui.space;
    engine::GameObject* text = txt->gameObject();
    const float y = text->localPosition().y;
    // Widths 100 and 40 with a gap of 13.5 give x = -26.75 and the icon at 56.75, so the row spans
    // -76.75 to 76.75.
    const float x = -((w1 + s + w2) / 2 - w1 / 2);
    text->localPosition({x, y, 0});
    img->gameObject()->localPosition({s + w1 / 2 + w2 / 2 + x, y, 0});
  }
  if (txt) {
    if (auto* label = txt->gameObject()->GetComponent<engine::Text>())
      label->text = std::to_string(count.cur) + "/" + std::to_string(count.max);
  }
}

}  // namespace drelmoor
