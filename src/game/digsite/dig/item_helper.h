#pragma once
// Puts a find into a ground cell: its Item with its gold, and its picture inside the cell.

#include "framework/entity.h"
#include "game/setup/tables/item_type.h"

namespace drelmoor {

struct ItemHelper {
  // Flash chance, in percent, of a find placed with no chance of its own: on the first map, and
  // on every later one.
  static constexpr float kFirstMapFlashRate = 15;
  static constexpr float kFlashRate = 30;

  // Puts a find of `type` into `cell`, using the tables and the grid of `global` (global entity
  // 0). The find flashes, and is worth double, with a chance of `extraFlishRate` percent (0: the
  // map's default above); an explosive can be doubled but never flashes. A kind without a
  // texture is never placed; a cell that already holds a find keeps it. Returns whether a find
  // was placed.
  static bool AddItem(const EntityPtr& global, const EntityPtr& cell, ItemType type,
                      float extraFlishRate);
};

}  // namespace drelmoor
