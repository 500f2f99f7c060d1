#pragma once
// The three upgrades: the index of every per-upgrade table and counter.

namespace drelmoor {

struct PropId {
  // Starting depth of the opening hole.
  static constexpr int holeDeep = 0;
  // Digs per run.
  static constexpr int dig = 1;
  // Offline income.
  static constexpr int offline = 2;
};

}  // namespace drelmoor
