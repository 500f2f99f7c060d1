#include "game/screens/hud/sync_gold_system.h"

#include "engine/ui/text.h"
#include "game/setup/global_name.h"

namespace drelmoor {

void SyncGoldSystem::update(float) {
  const auto& refs = global()->Need<GObjectRef>();
  const auto& gold = global()->Need<Gold>();
  // The label caches what it drew, so writing the same text again costs nothing.
  if (auto* label = refs.Get<engine::Text>("GoldTxt")) label->text = WorldEx::ToGoldStr(gold.value);
}

}  // namespace drelmoor
