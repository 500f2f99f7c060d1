/*
 * Copies each matched entity's opacity into the alpha of its picture and its two texts on each
 * update; a part that is not set is skipped.
 */
#include "game/screens/hud/sync_item_alpha_system.h"

namespace drelmoor {

void SyncItemAlphaSystem::update(float) {
  for (const EntityPtr& entity : entities()) {
    auto alpha = entity->Get<Alpha>();
    auto ui = entity->Get<ItemGoldUI>();
    if (!alpha || !ui) continue;
    const float a = alpha->value;
    if (engine::Image* image = ui->image.get()) image->color.a = a;
    if (engine::Text* gold = ui->gold.get()) gold->color.a = a;
    if (engine::Text* outline = ui->gold_outline.get()) outline->color.a = a;
  }
}

}  // namespace drelmoor
