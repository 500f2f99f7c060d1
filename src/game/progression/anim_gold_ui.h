#pragma once
// The flying gold label that every find and every boss reward produces during a run.

#include "engine/core/math.h"
#include "framework/entity.h"
#include "game/setup/tables/item_type.h"

namespace drelmoor {

class World;

struct AnimGoldUI {
  // Makes a gold label for `addGold` coins of `item` at `position` (in the local space of the
  // canvas "Canvas", logical pixels): it pops in, flies up by the screen's height in 0.8 s and
  // hides, and its amount then joins the run's RunTotal (when global entity 0 has one). The
  // entity carries an Item with the kind and the amount and is added to the run's
  // ItemCollection for the replay on the result screen; once it has hidden it leaves the world
  // (the collection keeps it, the replay brings it back). Returns the label entity, or null
  // (logged) when global entity 0 has no ItemConfig or the label template is missing.
  static EntityPtr Run(World& world, engine::Vec3 position, int addGold, ItemType item);
};

}  // namespace drelmoor
