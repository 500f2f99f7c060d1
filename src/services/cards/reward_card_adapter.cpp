/*
 * Connects the RewardCard component to the scene's popup and entry button through callbacks.
 */
#include "services/cards/reward_card_adapter.h"

#include <memory>
#include <stdexcept>

#include "framework/world.h"
#include "game/progression/show_add_effect.h"
#include "services/cards/gp_card.h"
#include "services/cards/gpc_popups.h"

namespace drelmoor {

void RewardCardAdapter::Add(const EntityPtr& entity) {
  if (!entity) throw std::invalid_argument("RewardCardAdapter::Add: null entity");
  if (!value) value = std::make_shared<RewardCard>();
  entity->Add(value);
  // The entity has its RewardCard even when the feature is off; only the wiring below is skipped.
  if (!enable || !GPCard::Enabled()) return;
  // The popups are scene objects: a callback finds them gone rather than dangling.
  engine::Ref<GPCBonus> popup = bonus;
  engine::Ref<GPCard> entry = gPCard;
  value->action = [popup] {
    if (GPCBonus* b = popup.get()) b->Open();
  };
  value->ActiveAction = [entry](bool a) {
    if (GPCard* c = entry.get()) c->SetActive(a);
  };
  if (GPCBonus* b = bonus.get()) {
    // The world pointer is captured as it stands now; if it is null, a claim queues no effect.
    World* w = world;
    b->onClose = [w] {
      if (w) w->AddCommand<ShowAddEffect>();
    };
  }
}

}  // namespace drelmoor
