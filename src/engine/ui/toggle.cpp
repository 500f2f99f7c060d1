#include "engine/ui/toggle.h"

namespace engine {

void Toggle::ShowMark() {
  if (Graphic* g = graphic.get()) g->widgetHidden(!isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool v) {
  isOn_ = v;
  ShowMark();
}

void Toggle::isOn(bool v) {
  const bool changed = v != isOn_;
  SetIsOnWithoutNotify(v);
  if (changed) onValueChanged.Invoke(v);
}

void Toggle::Awake() {
  Selectable::Awake();
  ShowMark();
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (interactable() && isActiveAndEnabled()) isOn(!isOn_);
}

}  // namespace engine
