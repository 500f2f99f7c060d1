#include "game/screens/collection/discover_awake.h"

#include <memory>

#include "engine/core/math.h"
#include "framework/world.h"
#include "game/progression/gold.h"
#include "game/progression/log_gold.h"
#include "game/screens/collection/discovered_items.h"
#include "game/screens/collection/show_discover_ui.h"
#include "game/setup/progress/save_data.h"
#include "game/setup/tables/item_config.h"

namespace drelmoor {

void DiscoverAwake::Execute() {
  auto ui = global()->Get<DiscoverUI>();
  engine::Button* button = ui->continueBtn.get();
  if (!button) return;
  // The world outlives the scene's buttons; the global entity is held weakly so the button's
  // listener keeps nothing of the world alive.
  World* w = world();
  std::weak_ptr<Entity> weak = global();
  button->onClick.AddListener([w, weak] {
    EntityPtr g = weak.lock();
    auto found = g ? g->Get<DiscoveredItems>() : nullptr;
    auto shown = g ? g->Get<DiscoverUI>() : nullptr;
    if (!found || !shown || !shown->presenting || found->discovers.empty()) return;
    shown->presenting = false;
    const ItemType find = found->discovers.front();
    found->discovers.erase(found->discovers.begin());
    auto config = g->Get<ItemConfig>();
    const int bonus = kBonusTimes * (config ? config->GetGold(find) : 0);
    // The bonus goes straight into the balance, not through `Gold.add`, which holds the run's
    // earnings until the finish screen books them; it is saved at once with the progress, so a
    // game closed on the next popup keeps it.
    if (auto gold = g->Get<Gold>()) {
      gold->value = engine::SaturatingAdd(gold->value, bonus);
      LogGold::Add(bonus);
      w->AddCommand<SaveData>();
    }
    w->AddCommand<ShowDiscoverUI>();
  });
}

}  // namespace drelmoor
