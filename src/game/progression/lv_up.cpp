#include "game/progression/lv_up.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/world.h"
#include "game/digsite/energy.h"
#include "game/digsite/player.h"
#include "game/setup/progress/lv_data.h"
#include "game/setup/progress/save_data.h"

namespace drelmoor {
namespace {

void Zero(IntRow& row) {
  std::fill(row.begin(), row.end(), 0);
}

}  // namespace

void LvUp::Execute() {
  Entity& g = *global();
  Level& level = g.Need<Level>();
  engine::LogDebug("lv");
  if (auto energy = g.Get<Energy>()) energy->value = 0;
  const int v = level.value;
  world()->AddCommand<SaveData>();

  // A level outside the maps' range (a damaged save) still names a real map here.
  const int k = std::clamp(v + 1, 0, Level::MAX - 1);
  if (auto data = g.Get<LvData>(); data && !data->unlocked[k]) {
    if (level.value <= Level::MAX - 2) ++level.value;
    level.isUp = true;
    data->unlocked[k] = true;
    // The maps below the new one start their upgrades over; the offline level survives through
    // the new map's row, from which the next upgrade computation copies it back.
    const int below = std::clamp(level.value, 0, Level::MAX);
    for (int i = 0; i < below; ++i) {
      Zero(data->currents[i]);
      Zero(data->used[i]);
    }
    for (int i = 0; i < below; ++i) Zero(data->limitCounts[i]);
  }

  if (auto player = g.Get<Player>()) player->bestDepth = 0;
  world()->AddCommand<SaveData>();
}

}  // namespace drelmoor
