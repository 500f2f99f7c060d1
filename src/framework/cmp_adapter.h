#pragma once
// Adapters: behaviours on scene objects that carry one component value each and add it to the
// object's entity when the object is bound. `CmpAdapter<>` is the common base the bindings list;
// `CmpAdapter<T>` holds a `T`.

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/behaviour.h"
#include "framework/entity.h"

namespace drelmoor {

class World;

template <class T = void>
class CmpAdapter;

template <>
class CmpAdapter<void> : public engine::Behaviour {
 public:
  // Set by the binding just before `Add`.
  World* world = nullptr;
  virtual void Add(const EntityPtr& entity) = 0;
};

template <class T>
class CmpAdapter : public CmpAdapter<void> {
  static_assert(Component<T> && std::is_default_constructible_v<T>,
                "CmpAdapter<T> takes a component type with a constructor without arguments");

 public:
  // The component instance; a default `T` is made when it is unset at binding. The adapter keeps
  // it afterwards, so the behaviour and the entity share it.
  std::shared_ptr<T> value;

  void Add(const EntityPtr& entity) override {
    if (!entity) throw std::invalid_argument("CmpAdapter::Add: null entity");
    if (!value) value = std::make_shared<T>();
    entity->Add(value);
  }
};

}  // namespace drelmoor
