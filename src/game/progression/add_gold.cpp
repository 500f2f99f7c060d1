#include "game/progression/add_gold.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/world.h"
#include "game/progression/log_gold.h"
#include "game/setup/progress/save_data.h"

namespace drelmoor {

void AddGold::Execute() {
  Gold& gold = global()->Need<Gold>();
  const int v = gold.add;
  // A balance at the end of the int range stays there instead of wrapping round.
  const int64_t sum = int64_t{gold.value} + v;
  gold.value = static_cast<int>(
      std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  LogGold::Add(v);
  gold.add = 0;
  world()->AddCommand<SaveData>();
}

}  // namespace drelmoor
