#include "game/setup/offline/offline_time.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/platform/store.h"
#include "framework/runner.h"
#include "framework/world.h"
#include "game/setup/offline/offline.h"
#include "game/setup/progress/keys.h"
#include "game/setup/progress/saved_store.h"

namespace drelmoor::OfflineTime {

int64_t Now() {
  return engine::Engine::Get().deviceClock().UtcTicks();
}

std::string ToText(int64_t ticks) {
  return std::to_string(ticks);
}

std::optional<int64_t> Parse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int MinutesAway(int64_t saved, int64_t now) {
  int64_t away = 0;
  if (__builtin_sub_overflow(now, saved, &away)) {
    away = now < saved ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  }
  if (away < kMinAway) return 0;
  if (away >= kMaxAway) return kMaxMinutes;
  return static_cast<int>(away / kTicksPerMinute);
}

int Earnings(int minutes, float rate) {
  const float gold = static_cast<float>(minutes) * rate;
  if (std::isnan(gold)) return 0;
  // 2^31 is exactly representable; every float below it truncates into the int range.
  constexpr float kLimit = 2147483648.0f;
  if (gold >= kLimit) return INT_MAX;
  if (gold <= -kLimit) return INT_MIN;
  return static_cast<int>(gold);
}

void SaveLeaveTime() {
  engine::Store* store = SavedStore();
  if (!store) return;
  store->SetString(Keys::Time(), ToText(Now()));
  // The unclaimed total goes with the moment (0 after a claim); only once it has been loaded,
  // so that a leave during start-up cannot write a fresh 0 over it.
  if (EntityPtr g = Runner::world ? Runner::world->GetGlobal(0) : nullptr) {
    if (auto offline = g->Get<Offline>(); offline && offline->loaded) {
      store->SetInt(Keys::OfflineTotal(), offline->total);
    }
  }
}

}  // namespace drelmoor::OfflineTime
