/*
 * Adds the collection book, the pending discoveries and the worn skins to the app's state as JSON.
 * RegisterCollectionState hands WriteCollectionState to the app as a state provider. The writer
 * only reads, from the components of global entity 0 and from the store, and leaves out a section
 * whose component is absent.
 */
#include "game/screens/collection/collection_state_dump.h"

#include <string>

#include "engine/app/app.h"
#include "engine/core/engine.h"
#include "engine/platform/store.h"
#include "framework/runner.h"
#include "framework/world.h"
#include "game/screens/collection/collect_ui.h"
#include "game/screens/collection/discovered_items.h"
#include "game/screens/collection/tip_check.h"
#include "game/screens/skins/skin_type.h"
#include "game/setup/progress/keys.h"
#include "game/setup/tables/collection_config.h"
#include "game/setup/tables/item_config.h"

namespace drelmoor {

void WriteCollectionState(nlohmann::json& state) {
  const EntityPtr g = Runner::world ? Runner::world->GetGlobal(0) : nullptr;
  engine::Store* store = engine::Engine::Exists() ? engine::Engine::Get().store() : nullptr;
  // Without a world, its global entity or a store, `state` is left as it came.
  if (!g || !store) return;

  if (auto ui = g->Get<CollectUI>()) {
    nlohmann::json book = nlohmann::json::object();
    CollectionMenu* menu = ui->menu.get();
    book["open"] = menu && menu->gameObject()->activeInHierarchy();
    book["page"] = menu ? menu->idx : 0;
    nlohmann::json discovered = nlohmann::json::array();
    const ItemConfig finds;
    for (int kind = 0; kind < static_cast<int>(finds.values.size()); ++kind) {
      const auto type = static_cast<ItemType>(kind);
      // The key's presence alone marks a find as discovered; its value is not read.
      if (store->HasKey(Keys::Disover(type))) discovered.push_back(ItemTypeName(type));
    }
    book["discovered"] = std::move(discovered);
    nlohmann::json claimable = nlohmann::json::array(), claimed = nlohmann::json::array();
    const TipCheck check;
    for (int page = 0; page < TipCheck::kPages; ++page) {
      // The claimed key is tested first, so a page lands in one list at most: a claimed page is
      // never also claimable, and a page that is neither claimed nor unlocked appears in neither.
      if (store->HasKey(Keys::UnlockedItem(page)))
        claimed.push_back(page);
      else if (check.isLvUnlocked(CollectionConfig::NeededsOf(page)))
        claimable.push_back(page);
    }
    book["claimable"] = std::move(claimable);
    book["claimed"] = std::move(claimed);
    book["dot"] = check.HasUnlocked();
    state["collection"] = std::move(book);
  }
  if (auto found = g->Get<DiscoveredItems>()) {
    nlohmann::json pending = nlohmann::json::array();
    // Names are copied out and the list is left as it is, so a dump does not use up pending
    // discoveries.
    for (ItemType type : found->discovers) pending.push_back(ItemTypeName(type));
    state["discoveries"] = {{"pending", std::move(pending)}};
  }
  // Skins come straight from the store, with the default for a key not yet saved, and so are
  // written even without the book.
  state["skins"] = {
      {"player", store->GetInt(Keys::CurrSkin(TypeName(Type::Player)), Keys::kCurrSkinDefault)},
      {"drill", store->GetInt(Keys::CurrSkin(TypeName(Type::Drill)), Keys::kCurrSkinDefault)}};
}

void RegisterCollectionState() {
  // The static's initialiser runs once, so repeated calls still add a single provider.
  static const bool registered = [] {
    engine::App::AddStateProvider(WriteCollectionState);
    return true;
  }();
  (void)registered;
}

}  // namespace drelmoor
