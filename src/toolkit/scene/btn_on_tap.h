#pragma once
// A press-down trigger (the start button): runs `onClick` the moment the pointer goes down on
// its object or on a passive child of it (a label), not on release.

#include <functional>

#include "engine/core/behaviour.h"

namespace drelmoor {

class BtnOnTap : public engine::Behaviour {
 public:
  // May be empty.
  std::function<void()> onClick;

  void OnPointerDown(const engine::PointerEvent& e) override;
};

}  // namespace drelmoor
