#pragma once
// Lookup of a component on a numbered child of a scene object.

#include "engine/core/game_object.h"

namespace drelmoor {

struct TransformExtra {
  // The first component of type T on child `id` of `transform`; null when the object is null,
  // has no child `id`, or the child has no such component.
  template <class T>
  static T* GetComponentAtChild(const engine::GameObject* transform, int id) {
    if (!transform || id < 0 || id >= transform->childCount()) return nullptr;
    return transform->GetChild(id)->GetComponent<T>();
  }
};

}  // namespace drelmoor
