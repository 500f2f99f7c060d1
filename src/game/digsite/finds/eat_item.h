#pragma once
// Eats the find in the miner's new cell: a flying gold label for a find, a blast for an
// explosive, a short vibration for an empty cell.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/grounds.h"
#include "game/digsite/item.h"
#include "game/digsite/player.h"
#include "game/setup/tables/item_config.h"

namespace drelmoor {

class EatItem : public CommondSystem {
 public:
  struct GF : IFilteGlobal<Grounds, Player, ItemConfig, ItemCollection> {};
  using Filters = FilterSet<GF>;
  void Execute() override;

  // Eats what `cell` holds; `special` for cells opened by a blast (outlined labels, no pickup
  // sound, no vibration for a find). A null cell is ignored.
  void Eat(const EntityPtr& cell, bool special);
  // Turns the find of `cell` into a flying gold label, plays the sparkle and takes the find out.
  void EatNormal(const EntityPtr& cell, bool special);

 private:
  // Digs `cell` out, with its dust, unless it is dug already.
  void Dig(const EntityPtr& cell);
  // The explosive in `cell` goes off: it opens the 3 by 3 block whose top corner it is and eats
  // what the block holds.
  void Blast(const EntityPtr& cell);
};

}  // namespace drelmoor
