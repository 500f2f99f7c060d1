/*
 * Wires the book's two buttons once at start-up. Opening turns the Toucher off and closing turns
 * it on again, so the two listeners must stay a matching pair.
 */
#include "game/screens/collection/collect_ui_awake.h"

#include <memory>

#include "framework/world.h"
#include "toolkit/touch/toucher.h"

namespace drelmoor {

void CollectUIAwake::Execute() {
  std::shared_ptr<CollectUI> ui = global()->Get<CollectUI>();
  // The listeners live on the scene's buttons and hold the global entity weakly.
  std::weak_ptr<Entity> weak = global();
  if (engine::Button* open = ui->collectBtn.get()) {
    open->onClick.AddListener([ui, weak] {
      EntityPtr g = weak.lock();
      CollectionMenu* menu = ui->menu.get();
      if (!g || !menu) return;
      if (auto toucher = g->Get<Toucher>()) toucher->Enable = false;
      auto level = g->Get<Level>();
      // A missing level opens the first page.
      menu->Open(level ? level->value : 0);
      if (SceneMoveTo* slide = ui->movable.get()) {
        engine::GameObject* panel = slide->gameObject();
        const engine::Vec3 at = panel->localPosition();
        // The panel is first put below its place and then glides to the origin: from y 0 it jumps
        // to -1920 and returns to 0.
        panel->localPosition({at.x, at.y - kSlideFrom, at.z});
        slide->To({0, 0, 0});
      }
    });
  }
  if (engine::Button* close = ui->close.get()) {
    close->onClick.AddListener([ui, weak] {
      if (EntityPtr g = weak.lock())
        if (auto toucher = g->Get<Toucher>()) toucher->Enable = true;
      // Outside the entity check, so the book closes even when the global entity is gone.
      if (CollectionMenu* menu = ui->menu.get()) menu->gameObject()->SetActive(false);
    });
  }
}

}  // namespace drelmoor
