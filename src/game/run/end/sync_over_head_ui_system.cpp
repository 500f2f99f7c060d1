/*
 * Copies each result entry's HeadInfo onto its widgets every frame, skipping widgets that are
 * missing.
 */
#include "game/run/end/sync_over_head_ui_system.h"

#include <string>

namespace drelmoor {

void SyncOverHeadUISystem::update(float) {
  for (const EntityPtr& entry : entities()) {
    const auto& info = entry->Need<HeadInfo>();
    const auto& ui = entry->Need<OverHeadPrefabUI>();
    if (engine::Image* tag = ui.headImage.get())
      tag->gameObject()->SetActive(info.isNew || info.isRare);
    if (engine::Text* count = ui.num.get()) {
      // A value of 3 gives "<b>x3</b>"; comparing the whole string first avoids a needless write
      // each frame.
      std::string text = "<b>x" + std::to_string(info.value) + "</b>";
      // Unchanged text keeps the label's picture.
      if (count->text != text) count->text = std::move(text);
    }
  }
}

}  // namespace drelmoor
