#pragma once
// An entity: an id with at most one component per component type.
//
// Entities and components are shared: the world is one holder among several, and a component
// fetched by a system or closure stays valid (and shared) after its entity left the world.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "framework/component.h"
#include "framework/errors.h"
#include "framework/type_mask.h"

namespace drelmoor {

class World;

class Entity final : public std::enable_shared_from_this<Entity> {
 public:
  struct Slot {
    ComponentType type;
    std::shared_ptr<IComponent> component;
  };

  explicit Entity(uint32_t id) : Id(id) {}
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  // Unique within its world for the world's whole life.
  const uint32_t Id;

  // Creates a `T` with its defaults under key `T`. Throws DuplicateKeyException when the entity
  // already carries a `T` (the first one stays).
  template <Component T>
  std::shared_ptr<T> Add() {
    const ComponentType type = ComponentType::Of<T>();
    ThrowIfPresent(type);
    auto item = std::make_shared<T>();
    Put(type, item);
    return item;
  }
  // Stores `item` under the key of its concrete type. Throws DuplicateKeyException when that key
  // is present and std::invalid_argument for a null item.
  template <Component T>
  void Add(std::shared_ptr<T> item) {
    if (!item) throw std::invalid_argument("Entity::Add: null component");
    const ComponentType type = ComponentType::Of(*item);
    Put(type, std::move(item));
  }
  // Creates a `T` and stores it under key `TP`, so that `Get<TP>()` finds it.
  template <Component TP, class T>
  std::shared_ptr<T> Bind() {
    static_assert(std::is_base_of_v<TP, T>, "Bind<TP, T> stores a T derived from TP");
    const ComponentType type = ComponentType::Of<TP>();
    ThrowIfPresent(type);
    auto item = std::make_shared<T>();
    Put(type, item);
    return item;
  }

  // The component under key `T`, or null.
  template <Component T>
  std::shared_ptr<T> Get() const {
    const Slot* slot = Find(ComponentType::Of<T>());
    return slot ? std::static_pointer_cast<T>(slot->component) : nullptr;
  }
  // The component under key `T`, for code whose filter guarantees it; throws
  // MissingComponentException instead of handing out a null reference.
  template <Component T>
  T& Need() const {
    const ComponentType type = ComponentType::Of<T>();
    const Slot* slot = Find(type);
    if (!slot) ThrowMissing(type);
    return static_cast<T&>(*slot->component);
  }

  template <Component T>
  bool Has() const {
    return mask_.Test(ComponentType::Of<T>().index());
  }
  bool Has(ComponentType type) const { return mask_.Test(type.index()); }

  // Removes key `T`; nothing happens when it is absent.
  template <Component T>
  void Remove() {
    Remove(ComponentType::Of<T>());
  }
  void Remove(ComponentType type);

  // Every component, ordered by type index.
  const std::vector<Slot>& components() const { return components_; }
  const TypeMask& mask() const { return mask_; }

 private:
  friend class World;  // keeps the type sets of its live entities in its bit matrix
  const Slot* Find(ComponentType type) const {
    if (!mask_.Test(type.index())) return nullptr;
    return &components_[mask_.Rank(type.index())];
  }
  void ThrowIfPresent(ComponentType type) const;
  [[noreturn]] void ThrowMissing(ComponentType type) const;
  void Put(ComponentType type, std::shared_ptr<IComponent> item);

  std::vector<Slot> components_;  // sorted by type index, one per set bit of mask_
  TypeMask mask_;
  // The world this entity is live in, and its row there; null once removed.
  World* world_ = nullptr;
  uint32_t row_ = 0;
};

using EntityPtr = std::shared_ptr<Entity>;
using EntityList = std::vector<EntityPtr>;

}  // namespace drelmoor
