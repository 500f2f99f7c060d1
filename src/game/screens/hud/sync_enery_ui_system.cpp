/*
 * Copies the global entity's energy into the gauge on each update: a value of 0.5 gives a fill of
 * 0.5 and "50%".
 */
#include "game/screens/hud/sync_enery_ui_system.h"

#include <string>

#include "toolkit/helpers/math_helper.h"

namespace drelmoor {

void SyncEneryUISystem::update(float) {
  const Entity& g = *global();
  const float value = g.Need<Energy>().value;
  const EnergyUI& ui = g.Need<EnergyUI>();
  if (auto* fill = ui.fornt.get()) fill->fillAmount = value;
  if (auto* t = ui.precent.get()) t->text = std::to_string(MathHelper::ToInt(value * 100)) + "%";
}

}  // namespace drelmoor
