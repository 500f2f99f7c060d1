/*
 * Keeps an interactable and a pressed flag and writes the matching state colour into the target
 * graphic's tint, after each change and again in every LateUpdate. Disabled takes precedence over
 * pressed.
 */
#include "engine/ui/selectable.h"

namespace engine {

Graphic* Selectable::target() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return gameObject() ? gameObject()->GetComponent<Graphic>() : nullptr;
}

void Selectable::interactable(bool v) {
  interactable_ = v;
  // Otherwise a widget enabled again would still look held.
  if (!v) pressed_ = false;
  ApplyState();
}

void Selectable::ApplyState() {
  Graphic* g = target();
  if (!g) return;
  if (!interactable_)
    g->widgetTint(colors.disabledColor);
  else if (pressed_)
    g->widgetTint(colors.pressedColor);
  else
    g->widgetTint(colors.normalColor);
}

void Selectable::Awake() {
  ApplyState();
}
// Keeps the look right when the target graphic came after the widget or was swapped.
void Selectable::LateUpdate(float) {
  ApplyState();
}

void Selectable::OnPointerDown(const PointerEvent&) {
  // A press on a disabled widget is not remembered.
  pressed_ = interactable_;
  ApplyState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
  ApplyState();
}

void Selectable::OnDestroy() {
  // The named graphic may outlive this widget, so the state tint is taken off.
  if (Graphic* g = targetGraphic.get()) g->widgetTint(Color{});
}

}  // namespace engine
