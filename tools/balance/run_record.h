#pragma once
// One row of a game's CSV: a run from the start screen it began on (purchases, an absence and
// its offline earnings included) to the booking of its gold.

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace balance {

struct RunRecord {
  int run = 0;             // 1 for the game's first run
  int map = 0;             // the map the run was dug on, 0 to 6
  int depth = 0;           // metres reached
  int mapBottom = 0;       // the map's bottom in metres
  bool reachedBottom = false;
  int holeDepth = 0;       // the opening hole, bonus of the meter included
  int digs = 0;            // digs made
  int digsAllowed = 0;
  bool doubleEarnings = false;
  bool boss = false;       // a boss level interrupted the run
  bool autoDig = false;    // auto-dig dug (some of) the run
  bool stalled = false;    // on the start screen no upgrade this player buys could be paid
  int offer = -1;          // the upgrade whose price hid behind a free-upgrade video, or -1
  int goldBooked = 0;      // the run's earnings booked at its end, multiplier included
  int bossGold = 0;        // the part of goldBooked that the boss level knocked out
  int videoGold = 0;       // the part of goldBooked that a watched multiply video added
  int discoveryGold = 0;   // first finds of a kind
  int bookGold = 0;        // collection-book awards claimed
  int offlineGold = 0;     // offline earnings taken (tripled when a video was watched)
  std::array<int, 3> spent{};   // gold spent on the hole, dig and offline upgrades
  std::array<int, 3> levels{};  // the upgrade levels the run was dug with
  int videos = 0;          // rewarded videos watched
  int gold = 0;            // the balance after the booking
  double runSeconds = 0;   // game time of this row
  double gameMinutes = 0;  // game time since the fresh game, at the end of this row
};

// The header line and one line per record.
void WriteCsv(std::ostream& out, const std::vector<RunRecord>& rows);

}  // namespace balance
