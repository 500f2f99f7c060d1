#pragma once
// What the HUD adapters fill their components with: a behaviour found on a scene object.

#include "engine/core/game_object.h"

namespace drelmoor {

// The behaviour of type T on `o`'s object, or an empty handle (no object, or none on it).
template <class T>
engine::Ref<T> BehaviourOn(const engine::ObjectRef& o) {
  engine::GameObject* obj = o.get();
  return engine::Ref<T>(obj ? obj->GetComponent<T>() : nullptr);
}

}  // namespace drelmoor
