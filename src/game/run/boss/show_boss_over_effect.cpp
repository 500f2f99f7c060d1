/*
 * Swaps the stone for the coin animation, starts a coin shower at the camera's position and queues
 * a timed callback that swaps the two back.
 */
#include "game/run/boss/show_boss_over_effect.h"

#include "engine/render/camera.h"
#include "framework/world.h"
#include "framework/world_ex.h"
#include "game/run/boss/boss_steps.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor {
namespace {

engine::ObjectRef StoneObject(const BossUI& ui) {
  auto shown = ui.stone ? ui.stone->Get<RenderdObject>() : nullptr;
  return shown ? shown->value : engine::ObjectRef();
}

}  // namespace

void ShowBossOverEffect::Execute() {
  const BossUI& ui = global()->Need<BossUI>();
  // Both references are copied because the callback runs 3 s later; each is resolved again there,
  // and an empty one is skipped.
  engine::ObjectRef coins = ui.goldAnim;
  engine::ObjectRef stone = StoneObject(ui);
  if (engine::GameObject* o = coins.get()) o->SetActive(true);
  if (engine::GameObject* o = stone.get()) o->SetActive(false);
  if (engine::Camera* camera = engine::Camera::main()) {
    // Only x and y follow the camera; z is the fixed world value -3.5.
    const engine::Vec3 at = camera->gameObject()->position();
    BossSteps::Effect(*world(), "Prefabs/Effect/baojinbi", {at.x, at.y, kShowerZ});
  }
  WorldEx::Wait(*world(), kShowTime, [coins, stone] {
    if (engine::GameObject* o = coins.get()) o->SetActive(false);
    if (engine::GameObject* o = stone.get()) o->SetActive(true);
  });
}

}  // namespace drelmoor
