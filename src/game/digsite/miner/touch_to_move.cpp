#include "game/digsite/miner/touch_to_move.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "framework/world.h"
#include "game/digsite/dig/dig_ground.h"
#include "game/run/start/grade_ui.h"

namespace drelmoor {
namespace {

// Whether the logical screen point `p` lies on what shows of the auto-dig button: its own
// rectangle or that of any part of it that shows (the uses counter sticks out above it), as
// they stand on the screen now, pulse included, edges included. A hidden button covers nothing.
bool OnAutoDigButton(const GObjectRef& refs, engine::Vec2 p) {
  engine::GameObject* button = refs.Get("autoDig");
  if (!button) return false;
  for (const engine::RectTransform* part : button->GetComponentsInChildren<engine::RectTransform>()) {
    engine::Rect shown;
    if (part->ScreenRect(shown) && shown.Contains(p)) return true;
  }
  return false;
}

void OnTap(World& world, const EntityPtr& global, engine::Vec2 p) {
  if (auto hint = global->Get<GradeUI>()) hint->Answer();
  auto refs = global->Get<GObjectRef>();
  if (refs && OnAutoDigButton(*refs, p)) return;
  auto player = global->Get<Player>();
  if (!player) return;
  const float centre = engine::Engine::Exists() ? engine::Engine::Get().screenSize().x * 0.5f
                                                : engine::Engine::kLogicalWidth * 0.5f;
  player->sign = p.x >= centre ? 1 : -1;
  world.AddCommand<DigGround>();
}

}  // namespace

void TouchToMove::Execute() {
  Toucher& toucher = global()->Need<Toucher>();
  toucher.ClearEvent();
  World* w = world();
  // The handler lives on global entity 0 itself, so it holds it weakly.
  std::weak_ptr<Entity> weak = global();
  toucher.onStart = [w, weak](engine::Vec2 p) {
    if (EntityPtr g = weak.lock()) OnTap(*w, g, p);
  };
}

}  // namespace drelmoor
