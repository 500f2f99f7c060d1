/*
 * Keeps a toggle's state, check mark and group membership in step. Clicks and code both change the
 * value through isOn(bool), where the group may refuse a switch-off.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::ShowMark() {
  if (Graphic* g = graphic.get()) g->widgetHidden(!isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool v) {
  isOn_ = v;
  ShowMark();
}

void Toggle::group(ToggleGroup* g) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  group_ = Ref<ToggleGroup>(g);
  if (g) g->RegisterToggle(this);
}

void Toggle::isOn(bool v) {
  if (v == isOn_) return;
  ToggleGroup* g = group_.get();
  if (!v && g && !g->AllowsOff(this)) return;
  // Stored before the group is told: AllowsOff then finds this toggle on, so the others may go off
  // even without allowSwitchOff.
  SetIsOnWithoutNotify(v);
  // The others go off (and say so) before this one says it is on.
  if (v && g) g->NotifyToggleOn(this);
  onValueChanged.Invoke(v);
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
  Selectable::OnDestroy();
}

void Toggle::Awake() {
  Selectable::Awake();
  ShowMark();
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (interactable() && isActiveAndEnabled()) isOn(!isOn_);
}

}  // namespace engine
