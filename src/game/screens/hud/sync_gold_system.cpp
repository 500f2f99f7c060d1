#include "game/screens/hud/sync_gold_system.h"

#include "engine/ui/text.h"
#include "game/run/over_ui.h"
#include "game/setup/global_name.h"

namespace drelmoor {

void SyncGoldSystem::update(float) {
  const Entity& g = *global();
  const auto& refs = g.Need<GObjectRef>();
  const auto& gold = g.Need<Gold>();
  // The label caches what it drew, so writing the same text again costs nothing.
  if (auto* label = refs.Get<engine::Text>("GoldTxt")) label->text = WorldEx::ToGoldStr(gold.value);
  if (auto over = g.Get<OverUI>()) {
    if (engine::Text* added = over->addedGold.get()) {
      added->gameObject()->SetActive(gold.add > 0);
      added->text = WorldEx::ToGoldStr(gold.add);
    }
  }
}

}  // namespace drelmoor
