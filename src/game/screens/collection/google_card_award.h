#pragma once
// A collection-book page's card award (a scene behaviour beside a GoldAward on the same object):
// claiming it starts a card bonus attempt and pays a random amount of gold.

#include "engine/core/behaviour.h"
#include "game/screens/collection/iawardable.h"

namespace drelmoor {

class World;

// Its object's child 0 carries the award's image, child 1 the claimed mark.
class GoogleCardAward : public engine::Behaviour, public IAwardable {
 public:
  // The gold paid: from `min` inclusive to `max` exclusive (`min` when they are equal).
  int min = 0;
  int max = 0;

  // Tints the image gray and shows the claimed mark when true; white without the mark when
  // false.
  void isUnLocked(bool v) override;
  // In the running world: a card bonus attempt (RewardCard on global entity 0), then the
  // object's GoldAward pays the drawn amount. Without a running world it does nothing.
  void Unlock() override;
  void Unlock(World& world);
};

}  // namespace drelmoor
