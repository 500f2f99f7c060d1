#pragma once
// The boss level's bookkeeping on global entity 0: the taps of the boss level in progress,
// whether the current run has met one, the saved count of finished runs that decides when the
// first one comes, and the per-map gold per tap and length.

#include <algorithm>
#include <array>

#include "framework/component.h"
#include "game/run/boss_time.h"

namespace drelmoor {

struct BossGrounds : IComponent {
  // Taps made in the boss level in progress.
  int clickCount = 0;
  // A boss level has started in this run; StartGame clears it.
  bool runned = false;
  // The saved count once read; -1 until then.
  int _noCount = -1;
  // Not used by the game.
  std::array<float, 5> rates = {1, 4, 10, 15, 100};
  // Gold per tap, by map.
  std::array<int, 7> goldConfg = {19, 21, 24, 31, 37, 38, 52};
  // Seconds the boss level lasts, by map.
  std::array<float, 7> timeConfg = kBossTimeConfg;

  // Finished runs, raised by every run end ("dr_first_ingame", 0 when absent), read on first
  // use; a triggered boss level sets it to 5 or 10.
  int noCount();
  // Keeps `v` and saves it at once.
  void noCount(int v);

  // `level` as an index into the per-map tables: a map past the tables uses the last entry.
  static int MapIndex(int level) { return std::clamp(level, 0, 6); }
};

}  // namespace drelmoor
