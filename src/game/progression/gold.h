#pragma once
// Gold, the game's only currency, and the income modifiers of a run (components of global
// entity 0).

#include "framework/component.h"

namespace drelmoor {

struct Gold : IComponent {
  // The balance in whole coins. Loaded from the saved progress at start-up ("dr_gold", 200 on a
  // fresh install) and saved after every booking.
  int value = 0;
  // Gold earned but not yet booked into `value`: a run's earnings while the result screen is up,
  // or an award on its way into the balance.
  int add = 0;
};

struct ExtraIncome : IComponent {
  // Additive income bonus; nothing in the game changes it, so it stays 0.
  float value = 0;
  // Earnings multiplier of the current run: 2 on a double-earnings run, else 1.
  int Mutl = 1;

  // What a collected label of `gold` pays into the run's earnings at the end of the run.
  int Earnings(int gold) const { return gold * static_cast<int>((value + 1) * Mutl); }
};

}  // namespace drelmoor
