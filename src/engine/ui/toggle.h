#pragma once
// A toggle: a click flips `isOn` (while interactable); `graphic` (the check mark) shows while on.
// Writing `isOn` from code notifies `onValueChanged` too when the value changes.

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Toggle : public Selectable {
 public:
  Ref<Graphic> graphic;
  UIEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void isOn(bool v);
  void SetIsOnWithoutNotify(bool v);

  void Awake() override;
  void OnPointerClick(const PointerEvent& e) override;

 private:
  void ShowMark();
  bool isOn_ = true;
};

}  // namespace engine
