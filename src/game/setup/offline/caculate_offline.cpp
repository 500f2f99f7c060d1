#include "game/setup/offline/caculate_offline.h"

#include <algorithm>
#include <climits>

#include "engine/core/log.h"
#include "engine/platform/store.h"
#include "framework/world.h"
#include "game/screens/popups/show_off_line_ui.h"
#include "game/setup/offline/offline_time.h"
#include "game/setup/progress/keys.h"
#include "game/setup/progress/saved_store.h"

namespace drelmoor {

void CaculateOffline::Execute() {
  const engine::Store* store = SavedStore();
  if (!store || !store->HasKey(Keys::Time())) return;
  const std::string text = store->GetString(Keys::Time());
  const auto saved = OfflineTime::Parse(text);
  if (!saved) {
    engine::Log("offline earnings: saved moment \"" + text + "\" is not a tick count, ignored");
    return;
  }
  Offline& offline = global()->Need<Offline>();
  // A second return without a leave in between (a repeated focus notice, a restart) finds the
  // same moment, already credited.
  const bool credited =
      store->HasKey(Keys::OfflineFrom()) && store->GetString(Keys::OfflineFrom()) == text;
  if (const int minutes = credited ? 0 : OfflineTime::MinutesAway(*saved, OfflineTime::Now())) {
    const int64_t total = int64_t{offline.total} + OfflineTime::Earnings(minutes, offline.rate);
    offline.total = static_cast<int>(std::clamp<int64_t>(total, INT_MIN, INT_MAX));
    if (engine::Store* writable = SavedStore()) {
      writable->SetString(Keys::OfflineFrom(), text);
      writable->SetInt(Keys::OfflineTotal(), offline.total);
    }
  }
  // A total still unclaimed (kept across a restart) is offered again, with this absence's gold.
  if (offline.total > 0) world()->AddCommand<ShowOffLineUI>();
}

}  // namespace drelmoor
