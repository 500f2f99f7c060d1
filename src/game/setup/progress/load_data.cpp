#include "game/setup/progress/load_data.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/store.h"
#include "framework/world.h"
#include "game/digsite/auto_dig_limit.h"
#include "game/progression/run_earnings.h"
#include "game/setup/progress/keys.h"
#include "game/setup/progress/lv_data.h"
#include "game/setup/progress/progress_limits.h"
#include "game/setup/progress/saved_store.h"
#include "game/setup/progress/save_data.h"

namespace drelmoor {
namespace {

// Reads int keys with their defaults (all defaults without a store) and notes every value it had
// to bring into range.
class ProgressReader {
 public:
  explicit ProgressReader(const engine::Store* store) : store_(store) {}

  int Int(const std::string& key, int def) const { return store_ ? store_->GetInt(key, def) : def; }

  int InRange(const std::string& key, int def, int lo, int hi) {
    const int stored = Int(key, def);
    const int value = std::clamp(stored, lo, hi);
    if (value != stored) {
      if (!corrections_.empty()) corrections_ += ", ";
      corrections_ += key + " " + std::to_string(stored) + " -> " + std::to_string(value);
    }
    return value;
  }

  int Count(const std::string& key, int def) { return InRange(key, def, 0, INT_MAX); }

  void Report() const {
    if (!corrections_.empty()) {
      engine::Log("saved progress out of range, loaded as: " + corrections_);
    }
  }

 private:
  const engine::Store* store_;
  std::string corrections_;
};

}  // namespace

void LoadData::Execute() {
  Entity& g = *global();
  Gold& gold = g.Need<Gold>();
  Level& level = g.Need<Level>();
  PropCount& count = g.Need<PropCount>();
  ProgressReader in(SavedStore());

  gold.value = in.Int(Keys::Gold(), Keys::kGoldDefault);
  level.value = in.InRange(Keys::Lv(), Keys::kLvDefault, 0, Level::MAX - 1);
  if (auto limit = g.Get<AutoDigLimit>()) {
    limit->cur = in.Count(Keys::AutoLimit(), Keys::kAutoLimitDefault);
  }

  if (auto data = g.Get<LvData>()) {
    for (int map = 0; map < Level::MAX; ++map) {
      data->unlocked[map] =
          in.Int(Keys::LvUnlocked(map), Keys::kLvUnlockedDefault) == 1 || map == 0;
      IntRow currents(kPropCount);
      IntRow used(kPropCount);
      for (int upgrade = 0; upgrade < kPropCount; ++upgrade) {
        currents[upgrade] = in.InRange(Keys::Curr(map, upgrade), Keys::kCurrDefault, 0,
                                       ProgressLimits::MaxUpgradeLevel(map, upgrade));
        used[upgrade] = in.Count(Keys::Used(map, upgrade), Keys::kUsedDefault);
      }
      data->currents[map] = currents;
      data->used[map] = used;
    }
    for (int map = 0; map < Level::MAX; ++map) {
      IntRow limits(kLimitCountSlots);
      for (int slot = 0; slot < kLimitCountSlots; ++slot) {
        limits[slot] = in.Count(Keys::LimtCount(map, slot), Keys::kLimtCountDefault);
      }
      data->limitCounts[map] = limits;
    }
    // The same binding the start screen makes; without it the start-up upgrade values would run
    // on the counters' own zeros and spread offline level 0 over every map.
    count.currentCount = data->currents[level.safeLv()];
    count.useCount = data->used[level.safeLv()];
  }
  in.Report();
  if (RunEarnings::BookKept(gold)) world()->AddCommand<SaveData>();
}

}  // namespace drelmoor
