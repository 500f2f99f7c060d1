#pragma once
// Named references to scene objects, so systems can reach the objects they switch and move.

#include <map>
#include <string>

#include "engine/core/game_object.h"
#include "framework/component.h"

namespace drelmoor {

struct GObjectRef : IComponent {
  std::map<std::string, engine::ObjectRef> objs;

  // The object stored under `name`, or null (also once it has been destroyed).
  engine::GameObject* Get(const std::string& name) const {
    auto it = objs.find(name);
    return it == objs.end() ? nullptr : it->second.get();
  }
  // The behaviour of type T on the object stored under `name`, or null.
  template <class T>
  T* Get(const std::string& name) const {
    engine::GameObject* obj = Get(name);
    return obj ? obj->GetComponent<T>() : nullptr;
  }
};

}  // namespace drelmoor
