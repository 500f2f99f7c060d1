/*
 * Swaps the auto-dig button between its counter and the video sign on every update, from the uses
 * left in the global entity's AutoDigLimit.
 */
#include "game/screens/hud/sync_auto_dig_limit_system.h"

#include <string>

namespace drelmoor {
namespace {

void SetActive(const engine::ObjectRef& o, bool v) {
  if (engine::GameObject* obj = o.get()) obj->SetActive(v);
}

}  // namespace

void SyncAutoDigLimitSystem::update(float) {
  const Entity& g = *global();
  const AutoDigUI& ui = g.Need<AutoDigUI>();
  const AutoDigLimit& limit = g.Need<AutoDigLimit>();
  const bool left = limit.cur != 0;
  if (engine::Text* t = ui.limitTxt.get()) {
    t->text = std::to_string(limit.cur) + "/" + std::to_string(limit.max);
    // Hides the label's whole object; a missing label does not stop the other two from switching.
    t->gameObject()->SetActive(left);
  }
  SetActive(ui.bg, left);
  SetActive(ui.video, !left);
}

}  // namespace drelmoor
