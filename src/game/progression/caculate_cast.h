#pragma once
// The price formulas of the dig and offline upgrades, in 32-bit floating point as the game's
// economy was tuned with them.

#include "framework/entity.h"

namespace drelmoor {

struct CaculateCast {
  // Global entity 0, stored at start-up; the formulas read their tables from it.
  static EntityPtr global;

  // The price of dig level `x` (the current level + 1) on the current map; 0 without the tables.
  static int getDigCase(int x);
  // The price of offline level `x`.
  static int getOffCase(int x);
};

}  // namespace drelmoor
