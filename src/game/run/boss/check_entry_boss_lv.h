#pragma once
// After every dig step: whether the boss level begins on the cell the miner has just dug into.
// It needs an empty, undug cell with at least three rows left to the map's bottom and digs left,
// on a normal run without auto-dig, never in the player's very first run; the fifth run of a
// player who has met none meets it at its first such cell, later ones with a chance of
// (20 / the run's digs) percent per cell; one per run.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/grounds.h"
#include "game/digsite/player.h"
#include "game/run/boss/boss_grounds.h"
#include "toolkit/touch/toucher.h"

namespace drelmoor {

class CheckEntryBossLv : public CommondSystem {
 public:
  struct GF : IFilteGlobal<Player, Grounds, BossGrounds, Toucher> {};
  using Filters = FilterSet<GF>;
  void Execute() override;

  // Rows that must remain below the cell.
  static constexpr int kRowsLeft = 3;
  // The run that meets the first boss level for sure starts with this count...
  static constexpr int kSureRun = 4;
  // ...and the count a triggered boss level leaves: 5 after that one, 10 after a drawn one.
  static constexpr int kAfterSure = 5;
  static constexpr int kAfterDrawn = 10;
  // The chance per cell is this over the run's digs, in percent.
  static constexpr float kChance = 20;
};

}  // namespace drelmoor
