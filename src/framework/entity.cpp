/*
 * Adds and removes an entity's components, keeping the slot list, the entity's own mask and, when
 * it has a world, the world's type bits in agreement.
 */
#include "framework/entity.h"

#include <string>

#include "framework/world.h"

namespace drelmoor {

void Entity::ThrowIfPresent(ComponentType type) const {
  if (Has(type))
    throw DuplicateKeyException("entity " + std::to_string(Id) + " already carries a " +
                                type.name());
}

void Entity::ThrowMissing(ComponentType type) const {
  throw MissingComponentException("entity " + std::to_string(Id) + " carries no " + type.name());
}

void Entity::Put(ComponentType type, std::shared_ptr<IComponent> item) {
  ThrowIfPresent(type);
  // Remove finds the slot by the same Rank, so components_ must stay in this order.
  const uint32_t at = mask_.Rank(type.index());
  if (world_) world_->SetTypeBit(row_, type.index(), true);
  // The insertion may throw; the world's bit is then taken back, and mask_, set last, never claims
  // a slot that was not stored.
  try {
    components_.insert(components_.begin() + at, Slot{type, std::move(item)});
  } catch (...) {
    if (world_) world_->SetTypeBit(row_, type.index(), false);
    throw;
  }
  mask_.Set(type.index());
}

void Entity::Remove(ComponentType type) {
  if (!Has(type)) return;
  components_.erase(components_.begin() + mask_.Rank(type.index()));
  mask_.Reset(type.index());
  if (world_) world_->SetTypeBit(row_, type.index(), false);
}

}  // namespace drelmoor
