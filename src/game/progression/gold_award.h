#pragma once
// A collection-book page's gold award (a scene behaviour): claiming it pops a "+amount" label
// over the book's panel and books the gold into the balance.

#include "engine/core/behaviour.h"
#include "game/screens/collection/iawardable.h"

namespace drelmoor {

class World;

// Its object's child 0 carries the award's image, child 1 the claimed mark; the panel the label
// shows on is the object four levels above the award.
class GoldAward : public engine::Behaviour, public IAwardable {
 public:
  // The gold granted; set in the scene or by the card award.
  int add = 0;

  // Tints the image gray and shows the claimed mark when true; white without the mark when
  // false.
  void isUnLocked(bool v) override;
  // Grants `add` in the running world: pops the label and queues AddGold. Throws
  // NotFoundEntitiyPrefabException, before any gold is granted, when the label template is
  // missing; without a running world it does nothing.
  void Unlock() override;
  // The same in `world`.
  void Unlock(World& world);

  static constexpr const char* kLabelTemplate = "Prefabs/goldUI";
  // How many levels above the award the panel is that shows the label.
  static constexpr int kPanelLevels = 4;
};

}  // namespace drelmoor
