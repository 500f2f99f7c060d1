#pragma once
// The start of every run: the dig site is set up for the current map, the power meter swings and
// the start button is armed. Its first press stops the needle: the band it stops in gives the
// bonus depth of the opening hole, a vibration, a word of praise and a share of the energy bar
// (EnergySequence), and the run goes on from there. Presses after the first do nothing until the
// next StartGame arms the button again. Queued by the game entry at start-up and by ReStartGame.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/energy.h"
#include "game/digsite/first_digging.h"
#include "game/digsite/grounds.h"
#include "toolkit/touch/toucher.h"

namespace drelmoor {

class StartGame : public CommondSystem {
 public:
  struct GF : IFilteGlobal<Toucher, Grounds, FirstDigging, Energy> {};
  using Filters = FilterSet<GF>;
  void Execute() override;

  // The needle's reading: 1 upright, 0 at either end of its swing, from the oscillator's value
  // (-1 to 1).
  static float Reading(float loopValue);
};

}  // namespace drelmoor
