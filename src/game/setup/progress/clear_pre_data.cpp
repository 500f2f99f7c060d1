/*
 * Tears down the scene objects and entities of the result list, then empties the list and zeroes
 * the player's offset.
 */
#include "game/setup/progress/clear_pre_data.h"

#include "framework/world.h"
#include "game/digsite/player.h"

namespace drelmoor {

void ClearPreData::Execute() {
  const EntityPtr& g = global();
  auto& list = g->Need<OverHeadUI>();
  for (auto& [type, entry] : list.Nums) {
    if (!entry) continue;
    // The entry's object is the parent of its tag.
    if (auto ui = entry->Get<OverHeadPrefabUI>())
      if (engine::Image* tag = ui->headImage.get())
        if (engine::GameObject* object = tag->gameObject()->parent()) object->Destroy();
    // Comes after the destruction above, which reaches the object through this entity's component.
    world()->RemoveEntity(*entry);
  }
  // The loop leaves the removed entries in the map.
  list.Nums.clear();
  if (auto player = g->Get<Player>()) player->offset = 0;
}

}  // namespace drelmoor
