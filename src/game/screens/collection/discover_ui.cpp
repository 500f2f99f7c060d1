/*
 * Resolves the scene objects set on the adapter into the typed references of one DiscoverUI, made
 * on first need, and then lets the base adapter add it.
 */
#include "game/screens/collection/discover_ui.h"

#include "game/screens/hud/behaviour_on.h"

namespace drelmoor {

void DiscoverUIAdapter::Add(const EntityPtr& entity) {
  if (!value) value = std::make_shared<DiscoverUI>();
  DiscoverUI& ui = *value;
  if (owener) ui.owener = owener;
  if (item) ui.item = BehaviourOn<engine::Image>(item);
  if (name) ui.name = BehaviourOn<engine::Text>(name);
  if (bouns) ui.bouns = BehaviourOn<engine::Text>(bouns);
  if (specal) ui.specal = BehaviourOn<engine::Image>(specal);
  if (continueBtn) ui.continueBtn = BehaviourOn<engine::Button>(continueBtn);
  // Comes last, so the references are filled before the base adapter handles the component.
  CmpAdapter<DiscoverUI>::Add(entity);
}

}  // namespace drelmoor
