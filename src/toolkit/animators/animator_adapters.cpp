/*
 * Records the object's current local position as the shake's rest position before handing the
 * component to the entity.
 */
#include "toolkit/animators/animator_adapters.h"

#include <memory>

#include "engine/core/game_object.h"

namespace drelmoor {

void CountShakeAdapter::Add(const EntityPtr& entity) {
  if (!value) value = std::make_shared<CountShake>();
  if (gameObject()) value->orgion = gameObject()->localPosition();
  CmpAdapter<CountShake>::Add(entity);
}

}  // namespace drelmoor
