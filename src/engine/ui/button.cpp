/*
 * Passes a click to `onClick` only while interactable, active and enabled.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable() && isActiveAndEnabled()) onClick.Invoke();
}

}  // namespace engine
