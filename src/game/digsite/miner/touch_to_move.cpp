#include "game/digsite/miner/touch_to_move.h"

#include "game/run/start/grade_ui.h"

#include <cmath>
#include <memory>

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "framework/world.h"
#include "game/digsite/dig/dig_ground.h"

namespace drelmoor {
namespace {

// Whether the logical screen point `p` lies on the auto-dig button. The button's rectangle is
// taken at its unscaled size around its pivot, bounds included, so its pulse does not move the
// edge of the area that swallows taps. Interface units are logical pixels, like `p`.
bool OnAutoDigButton(const GObjectRef& refs, engine::Vec2 p) {
  engine::GameObject* button = refs.Get("autoDig");
  if (!button) return false;
  const engine::RectTransform* rt = button->GetComponent<engine::RectTransform>();
  if (!rt) return false;
  const engine::Vec2 b = button->position().xy();
  const engine::Vec2 size = rt->size();
  return std::abs(p.x - b.x) <= size.x * 0.5f && std::abs(p.y - b.y) <= size.y * 0.5f;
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
