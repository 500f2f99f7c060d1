/*
 * Turns focus and quit notices into a queued command or a saved leave moment.
 */
#include "game/setup/offline/game_offline.h"

#include "framework/runner.h"
#include "game/setup/offline/caculate_offline.h"
#include "game/setup/offline/offline_time.h"

namespace drelmoor {

void GameOffline::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) {
    if (Runner::world) Runner::world->AddCommand<CaculateOffline>();
  } else {
    OfflineTime::SaveLeaveTime();
  }
}

void GameOffline::OnApplicationQuit() {
  // After a focus loss this overwrites the moment already saved with a later one.
  OfflineTime::SaveLeaveTime();
}

}  // namespace drelmoor
