/*
 * Queues ResetValues ahead of StartGame, so the old run is cleared before the next is prepared.
 */
#include "game/run/restart/re_start_game.h"

#include "framework/world.h"
#include "game/run/start/start_game.h"
#include "game/setup/progress/reset_values.h"

namespace drelmoor {

void ReStartGame::Execute() {
  world()->AddCommand<ResetValues>();
  world()->AddCommand<StartGame>();
}

}  // namespace drelmoor
