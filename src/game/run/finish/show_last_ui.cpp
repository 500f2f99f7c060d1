#include "game/run/finish/show_last_ui.h"

#include <memory>

#include "framework/world.h"
#include "framework/world_ex.h"
#include "game/run/finish/show_finish_ui.h"
#include "game/run/over_ui.h"
#include "game/screens/collection/discover_ui.h"
#include "game/screens/collection/discovered_items.h"
#include "game/screens/collection/show_discover_ui.h"

namespace drelmoor {

void ShowLastUI::Execute() {
  World* w = world();
  std::weak_ptr<Entity> weak = global();
  WorldEx::Wait(*w, kCaptionDelay, [w, weak] {
    if (EntityPtr g = weak.lock())
      if (auto over = g->Get<OverUI>())
        if (engine::GameObject* caption = over->collectTxt.get()) caption->SetActive(true);
    WorldEx::Wait(*w, kDiscoverDelay, [w, weak] {
      // The discovery popups come first and queue the finish screen once none is left; a game
      // without the popup goes straight to the finish screen.
      EntityPtr g = weak.lock();
      if (g && g->Has<DiscoveredItems>() && g->Has<DiscoverUI>() && g->Has<OverUI>())
        w->AddCommand<ShowDiscoverUI>();
      else
        w->AddCommand<ShowFinishUI>();
    });
  });
}

}  // namespace drelmoor
