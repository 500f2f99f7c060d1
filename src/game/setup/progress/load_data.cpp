#include "game/setup/progress/load_data.h"

#include "engine/platform/store.h"
#include "framework/world.h"
#include "game/digsite/auto_dig_limit.h"
#include "game/progression/run_earnings.h"
#include "game/setup/offline/offline.h"
#include "game/setup/progress/keys.h"
#include "game/setup/progress/lv_data.h"
#include "game/setup/progress/progress_limits.h"
#include "game/setup/progress/saved_ints.h"
#include "game/setup/progress/saved_store.h"
#include "game/setup/progress/save_data.h"

namespace drelmoor {

void LoadData::Execute() {
  Entity& g = *global();
  Gold& gold = g.Need<Gold>();
  Level& level = g.Need<Level>();
  PropCount& count = g.Need<PropCount>();
  SavedInts in(SavedStore());

  gold.value = in.Read(Keys::Gold(), Keys::kGoldDefault, 0);
  const int storedLevel = in.Read(Keys::Lv(), Keys::kLvDefault, 0, Level::MAX - 1);
  level.value = storedLevel;
  if (auto limit = g.Get<AutoDigLimit>()) {
    limit->cur = in.Read(Keys::AutoLimit(), Keys::kAutoLimitDefault, 0);
  }

  // Offline gold credited before a restart and not claimed. The claim deletes "dr_time", so a
  // total saved without it has been paid.
  if (auto offline = g.Get<Offline>()) {
    const engine::Store* store = SavedStore();
    offline->total = store && store->HasKey(Keys::Time())
                         ? in.Read(Keys::OfflineTotal(), Keys::kOfflineTotalDefault, 0)
                         : 0;
    offline->loaded = true;
  }

  if (auto data = g.Get<LvData>()) {
    for (int map = 0; map < Level::MAX; ++map) {
      data->unlocked[map] =
          in.Read(Keys::LvUnlocked(map), Keys::kLvUnlockedDefault) == 1 || map == 0;
      IntRow currents(kPropCount);
      IntRow used(kPropCount);
      for (int upgrade = 0; upgrade < kPropCount; ++upgrade) {
        currents[upgrade] = in.Read(Keys::Curr(map, upgrade), Keys::kCurrDefault, 0,
                                    ProgressLimits::MaxUpgradeLevel(map, upgrade));
        used[upgrade] = in.Read(Keys::Used(map, upgrade), Keys::kUsedDefault, 0);
      }
      data->currents[map] = currents;
      data->used[map] = used;
    }
    for (int map = 0; map < Level::MAX; ++map) {
      IntRow limits(kLimitCountSlots);
      for (int slot = 0; slot < kLimitCountSlots; ++slot) {
        limits[slot] = in.Read(Keys::LimtCount(map, slot), Keys::kLimtCountDefault, 0);
      }
      data->limitCounts[map] = limits;
    }
    // A locked map is not played: the nearest open map below it is.
    while (level.value > 0 && !data->unlocked[level.value]) --level.value;
    if (level.value != storedLevel) in.Corrected(Keys::Lv(), storedLevel, level.value);
    // The same binding the start screen makes; without it the start-up upgrade values would run
    // on the counters' own zeros and spread offline level 0 over every map.
    count.currentCount = data->currents[level.safeLv()];
    count.useCount = data->used[level.safeLv()];
  }
  in.Report();
  if (RunEarnings::BookKept(gold)) world()->AddCommand<SaveData>();
}

}  // namespace drelmoor
