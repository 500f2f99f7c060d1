/*
 * Caches the saved run count: the first read asks the store, or takes the default without one, and
 * a write updates memory and store together.
 */
#include "game/run/boss/boss_grounds.h"

#include "engine/platform/store.h"
#include "game/setup/progress/keys.h"
#include "game/setup/progress/saved_store.h"

namespace drelmoor {

int BossGrounds::noCount() {
  if (_noCount == -1) {
    engine::Store* store = SavedStore();
    _noCount = store ? store->GetInt(Keys::FirstIngame(), Keys::kFirstIngameDefault)
                     : Keys::kFirstIngameDefault;
  }
  return _noCount;
}

void BossGrounds::noCount(int v) {
  _noCount = v;
  if (engine::Store* store = SavedStore()) store->SetInt(Keys::FirstIngame(), v);
}

}  // namespace drelmoor
