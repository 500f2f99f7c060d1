/*
 * Each Add prepares the component from the adapter's own object first, then lets the CmpAdapter
 * base do the adding.
 */
#include "toolkit/sync/sync_adapters.h"

#include <memory>

#include "engine/core/game_object.h"

namespace drelmoor {

void PositionAdapter::Add(const EntityPtr& entity) {
  value = std::make_shared<Position>();
  if (gameObject()) value->value = gameObject()->position();
  CmpAdapter<Position>::Add(entity);
}

void ScaleAdapter::Add(const EntityPtr& entity) {
  value = std::make_shared<Scale>();
  if (gameObject()) value->value = gameObject()->localScale();
  CmpAdapter<Scale>::Add(entity);
}

void RenderdObjectAdapter::Add(const EntityPtr& entity) {
  if (!value) value = std::make_shared<RenderdObject>();
  // A handle set beforehand wins, so an adapter can tie its entity to a different object.
  if (!value->value) value->value = engine::ObjectRef(gameObject());
  CmpAdapter<RenderdObject>::Add(entity);
}

}  // namespace drelmoor
