/*
 * Copies the progress components of global entity 0 into the store as ints, under the same keys
 * LoadData reads. Values are written as they stand, because ranges are applied on loading. Without
 * a store nothing is written, and without LvData the write ends after the single values.
 */
#include "game/setup/progress/save_data.h"

#include "engine/platform/store.h"
#include "game/digsite/auto_dig_limit.h"
#include "game/setup/progress/keys.h"
#include "game/setup/progress/lv_data.h"
#include "game/setup/progress/saved_store.h"

namespace drelmoor {

void SaveData::Execute() {
  engine::Store* store = SavedStore();
  if (!store) return;
  Entity& g = *global();
  store->SetInt(Keys::Gold(), g.Need<Gold>().value);
  store->SetInt(Keys::Lv(), g.Need<Level>().value);
  if (auto limit = g.Get<AutoDigLimit>()) store->SetInt(Keys::AutoLimit(), limit->cur);

  auto data = g.Get<LvData>();
  if (!data) return;
  for (int map = 0; map < Level::MAX; ++map) {
    // LoadData counts only a stored 1 as open, apart from map 0, which it opens whatever is
    // stored.
    store->SetInt(Keys::LvUnlocked(map), data->unlocked[map] ? 1 : 0);
  }
  for (int map = 0; map < Level::MAX; ++map) {
    const IntRow& currents = data->currents[map];
    const IntRow& used = data->used[map];
    // The row's own size is the bound, so a row still empty before loading writes nothing over the
    // stored levels.
    for (size_t upgrade = 0; upgrade < currents.size(); ++upgrade) {
      const int j = static_cast<int>(upgrade);
      store->SetInt(Keys::Curr(map, j), currents[upgrade]);
      // A purchase counter row shorter than its level row leaves the missing counters unwritten.
      if (upgrade < used.size()) store->SetInt(Keys::Used(map, j), used[upgrade]);
    }
  }
  for (int map = 0; map < Level::MAX; ++map) {
    const IntRow& limits = data->limitCounts[map];
    for (size_t slot = 0; slot < limits.size(); ++slot) {
      store->SetInt(Keys::LimtCount(map, static_cast<int>(slot)), limits[slot]);
    }
  }
}

}  // namespace drelmoor
