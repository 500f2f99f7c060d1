/*
 * Fills CollectUI from the scene objects that are set, then hands over to the base adapter.
 */
#include "game/screens/collection/collect_ui.h"

#include "game/screens/hud/behaviour_on.h"

namespace drelmoor {

void CollectUIAdapter::Add(const EntityPtr& entity) {
  if (!value) value = std::make_shared<CollectUI>();
  CollectUI& ui = *value;
  // One object gives both references, so the glide moves the same panel the menu is on.
  if (menu) {
    ui.menu = BehaviourOn<CollectionMenu>(menu);
    ui.movable = BehaviourOn<SceneMoveTo>(menu);
  }
  if (collectBtn) ui.collectBtn = BehaviourOn<engine::Button>(collectBtn);
  if (close) ui.close = BehaviourOn<engine::Button>(close);
  CmpAdapter<CollectUI>::Add(entity);
}

}  // namespace drelmoor
