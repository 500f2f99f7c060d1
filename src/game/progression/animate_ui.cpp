#include "game/progression/animate_ui.h"

#include <memory>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/world.h"
#include "toolkit/sync/render_components.h"
#include "toolkit/tweens/ease.h"
#include "toolkit/tweens/move_to.h"

namespace drelmoor {

EntityPtr AnimateUI::Animate(World& world, engine::GameObject* obj, std::function<void()> action) {
  if (!obj) {
    // The chain behind the panel goes on even when the panel is missing from the scene.
    engine::Log("AnimateUI: no panel to drop in");
    if (action) action();
    return nullptr;
  }
  EntityPtr entity = world.AddEntity();
  auto shown = entity->Add<RenderdObject>();
  shown->value = engine::ObjectRef(obj);
  shown->useLocal = true;
  const float height = engine::Engine::Get().screenSize().y;
  entity->Add<Position>()->value = {0, -height, 0};
  // The entity holds its own tween, so the callback holds it weakly (no cycle).
  std::weak_ptr<Entity> weak = entity;
  World* w = &world;
  engine::ObjectRef panel(obj);
  auto arrived = [weak, w, panel, action = std::move(action)] {
    // The entity leaves before this frame's position sync, so the panel is put in its place
    // here; otherwise it would stay where the previous frame left it.
    if (engine::GameObject* p = panel.get()) p->localPosition({0, 0, 0});
    if (auto e = weak.lock()) w->RemoveEntity(*e);
    if (action) action();
  };
  entity->Add<MoveTo>()->To({0, 0, 0}, kDuration, std::move(arrived), Ease::BounceOut);
  return entity;
}

}  // namespace drelmoor
