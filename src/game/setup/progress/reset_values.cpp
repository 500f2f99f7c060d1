/*
 * Returns global entity 0 to its state between runs in one pass. The cells, the camera and the
 * depth marks are components it needs, while the dig count, hole list, background effect and boss
 * click count are reset when present.
 */
#include "game/setup/progress/reset_values.h"

#include "engine/render/camera.h"
#include "game/digsite/dig_count.h"
#include "game/digsite/player.h"
#include "game/run/boss/boss_grounds.h"
#include "game/run/start/bg_effect.h"
#include "game/setup/tables/hole_config.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor {

void ResetValues::Execute() {
  const EntityPtr& g = global();
  auto& grounds = g->Need<Grounds>();
  // The cells' objects return to the pool and the entities leave the world at the end of this
  // frame.
  for (auto& [key, cell] : grounds.values)
    if (auto active = cell ? cell->Get<Active>() : nullptr) active->value = false;
  // Clearing comes after the loop above, which reaches the cells through this map to switch their
  // objects off.
  grounds.values.clear();

  // ScreenName takes this component as the sign of a run, so "descent", "digging" and "ending" end
  // with it.
  g->Remove<FlowPlayer>();
  if (engine::Camera* camera = g->Need<SceneCamera>().main.get()) {
    engine::GameObject& o = *camera->gameObject();
    const engine::Vec3 at = o.position();
    // Only x and y go home; the camera keeps its own z.
    o.position({kCameraHome.x, kCameraHome.y, at.z});
  }
  if (auto digs = g->Get<DigCount>()) digs->cur = 0;

  auto& meters = g->Need<MeterMarks>();
  for (engine::ObjectRef& mark : meters.marks)
    if (engine::GameObject* o = mark.get()) o->Destroy();
  meters.marks.clear();

  if (auto holes = g->Get<HoleConfig>()) holes->entities.clear();
  if (auto effects = g->Get<BgEffect>()) effects->Stop();
  if (auto boss = g->Get<BossGrounds>()) boss->clickCount = 0;
}

}  // namespace drelmoor
