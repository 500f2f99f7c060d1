#pragma once
// The player's level: the index of the map being played (a component of global entity 0).

#include <algorithm>

#include "framework/component.h"

namespace drelmoor {

struct Level : IComponent {
  // The number of maps.
  static constexpr int MAX = 7;

  // The current map, 0 to MAX - 1. Loaded from the saved progress ("dr_lv") at start-up, changed
  // by the level-up and by the map screen.
  int value = 0;
  // Set when the last run unlocked a map; the result screen's continuation reads and clears it.
  bool isUp = false;

  // `value` as an index into the per-map tables: min(value, 6), and never below 0.
  int safeLv() const { return std::clamp(value, 0, MAX - 1); }
};

}  // namespace drelmoor
