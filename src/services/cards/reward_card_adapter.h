#pragma once
// The scene adapter of the card rewards (on global entity 0's object). Bound, it adds RewardCard
// and, when `enable` (and the setting "cards.enabled"), wires it to the scene's bonus popup and
// entry button: a bonus attempt opens `bonus`, the game's wish to show the entry button goes to
// `gPCard`, and a claim queues the coin effect.

#include "engine/core/game_object.h"
#include "framework/cmp_adapter.h"
#include "game/ports/reward_card.h"

namespace drelmoor {

class GPCBonus;
class GPCard;

class RewardCardAdapter : public CmpAdapter<RewardCard> {
 public:
  bool enable = true;
  engine::Ref<GPCBonus> bonus;
  engine::Ref<GPCard> gPCard;

  void Add(const EntityPtr& entity) override;
};

}  // namespace drelmoor
