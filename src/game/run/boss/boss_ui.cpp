/*
 * Tells whether the boss level owns the screen and, on binding, builds the stone and shake
 * entities before the BossUI reaches its entity.
 */
#include "game/run/boss/boss_ui.h"

#include <memory>

#include "toolkit/animators/animator_components.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor {
namespace {

// An active object under an inactive parent counts as hidden.
bool Shown(const engine::ObjectRef& o) {
  return o.get() && o->activeInHierarchy();
}

}  // namespace

bool BossUI::showing() const {
  return Shown(tip) || Shown(parent);
}

void BossUIAdapter::Add(const EntityPtr& entity) {
  if (!value) value = std::make_shared<BossUI>();
  // Without a world neither entity is made and both scene references are left unused.
  if (world) {
    if (SceneEntity* stone = stoneUE.get()) value->stone = stone->Create(*world);
    if (SceneEntity* shake = shakeUE.get()) {
      value->shake = shake->Create(*world);
      // The shake rests where the scene put the object, relative to its parent.
      auto rest = value->shake->Get<CountShake>();
      auto at = value->shake->Get<Position>();
      if (rest && at) at->value = rest->orgion;
    }
  }
  CmpAdapter<BossUI>::Add(entity);
}

}  // namespace drelmoor
