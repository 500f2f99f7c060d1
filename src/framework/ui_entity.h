#pragma once
// An interface object that becomes an entity of its own (not a global): when it is created it
// appends a binding to `action`, which the Runner invokes once at start-up.

#include <functional>
#include <vector>

#include "engine/core/behaviour.h"

namespace drelmoor {

class World;

class UIEntity : public engine::Behaviour {
 public:
  // The bindings of every UIEntity created so far, in creation order.
  static std::vector<std::function<void(World&)>> action;

  void Awake() override;
};

}  // namespace drelmoor
