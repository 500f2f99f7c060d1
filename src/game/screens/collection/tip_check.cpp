/*
 * Each frame, switches the dot by asking the store directly whether some page has all its needed
 * finds marked and no claim marker yet. Nothing is cached, so a claim clears its page from the
 * next check.
 */
#include "game/screens/collection/tip_check.h"

#include "engine/core/engine.h"
#include "engine/platform/store.h"
#include "game/setup/progress/keys.h"
#include "game/setup/tables/collection_config.h"

namespace drelmoor {
namespace {

// The store without the saved-store helper's log: the dot asks every frame.
engine::Store* Store() {
  // Checks that an engine exists before asking for it; callers treat null as nothing to claim.
  return engine::Engine::Exists() ? engine::Engine::Get().store() : nullptr;
}

}  // namespace

void TipCheck::Update(float) {
  if (engine::GameObject* dot = point.get()) dot->SetActive(HasUnlocked());
}

bool TipCheck::isLvUnlocked(const std::vector<std::string>& names) const {
  engine::Store* store = Store();
  if (!store) return false;
  // An empty list passes, as no name can fail.
  for (const std::string& name : names)
    if (!store->HasKey(Keys::Disover(name))) return false;
  return true;
}

bool TipCheck::HasUnlocked() const {
  engine::Store* store = Store();
  if (!store) return false;
  for (int page = 0; page < kPages; ++page) {
    if (isLvUnlocked(CollectionConfig::NeededsOf(page)) && !store->HasKey(Keys::UnlockedItem(page)))
      return true;
  }
  return false;
}

}  // namespace drelmoor
