#include "game/run/finish/show_last_ui.h"

#include <memory>

#include "framework/world.h"
#include "framework/world_ex.h"
#include "game/run/finish/show_finish_ui.h"
#include "game/run/over_ui.h"

namespace drelmoor {

void ShowLastUI::Execute() {
  World* w = world();
  std::weak_ptr<Entity> weak = global();
  WorldEx::Wait(*w, kCaptionDelay, [w, weak] {
    if (EntityPtr g = weak.lock())
      if (auto over = g->Get<OverUI>())
        if (engine::GameObject* caption = over->collectTxt.get()) caption->SetActive(true);
    WorldEx::Wait(*w, kDiscoverDelay, [w] {
      // The discovery popups join here: queue ShowDiscoverUI, which queues ShowFinishUI once
      // none is left.
      w->AddCommand<ShowFinishUI>();
    });
  });
}

}  // namespace drelmoor
