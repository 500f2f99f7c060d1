/*
 * Puts the scene's animation object into the component before handing the entity to the base
 * adapter.
 */
#include "game/run/start/electricity_ui.h"

#include <memory>

namespace drelmoor {

void ElectricityUIAdapter::Add(const EntityPtr& entity) {
  if (!value) value = std::make_shared<ElectricityUI>();
  if (anim) value->anim = anim;
  CmpAdapter<ElectricityUI>::Add(entity);
}

}  // namespace drelmoor
