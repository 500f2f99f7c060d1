#pragma once
// A button: runs `onClick` when a press that began on it is released on it without having
// turned into a drag, while it is interactable. Other behaviours on the button's object (a
// press-down action, a press scale effect) receive OnPointerDown/OnPointerUp as usual.

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Selectable {
 public:
  UIEvent<> onClick;
  void OnPointerClick(const PointerEvent& e) override;
};

}  // namespace engine
