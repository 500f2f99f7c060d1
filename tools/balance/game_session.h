#pragma once
// One whole game, from a fresh install: the real scene "Main" played headless in this process by
// a PlayerBot, in a data folder of its own.

#include <cstdint>
#include <string>
#include <vector>

#include "player_bot.h"
#include "run_record.h"

namespace balance {

struct GameResult {
  std::vector<RunRecord> records;
  bool finishedLastMap = false;
  std::string error;       // why the game stopped early, empty when it played to its end
  double wallSeconds = 0;  // how long it took to play
  int stopSignal = 0;      // SIGTERM or SIGINT stopped the game (and the whole run), else 0
  Skill skill;
};

// Plays one game with `seed` in `dataDir` (made if missing, left behind for the caller).
GameResult PlayGame(const BotSettings& settings, uint64_t seed, const std::string& dataDir);

}  // namespace balance
