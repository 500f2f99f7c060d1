#pragma once
// A toggle: a click flips `isOn` (while interactable); `graphic` (the check mark) shows while on.
// Writing `isOn` from code notifies `onValueChanged` too when the value changes. In a `group`,
// switching on first switches the group's other toggles off (see toggle_group.h).

#include "engine/ui/selectable.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Toggle : public Selectable {
 public:
  Ref<Graphic> graphic;
  UIEvent<bool> onValueChanged;

  Ref<ToggleGroup> group() const { return group_; }
  void group(ToggleGroup* g);

  bool isOn() const { return isOn_; }
  void isOn(bool v);
  void SetIsOnWithoutNotify(bool v);

  void Awake() override;
  void OnPointerClick(const PointerEvent& e) override;
  void OnDestroy() override;

 private:
  void ShowMark();
  bool isOn_ = true;
  Ref<ToggleGroup> group_;
};

}  // namespace engine
