#pragma once
// The base of the pressable widgets (buttons, toggles): the interactable flag and the state
// colours of the target graphic (normal, pressed, a visibly greyed disabled look). A widget that
// is not interactable still takes the press — it covers what lies below, and other behaviours on
// its object still receive the press hooks — but it does not act on it.

#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace engine {

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.5f, 0.5f, 0.5f, 0.8f};
};

class Selectable : public UIBehaviour, public IPointerHandler {
 public:
  // The graphic that shows the state; empty: the graphic on the same object.
  Ref<Graphic> targetGraphic;
  ColorBlock colors;

  bool interactable() const { return interactable_; }
  void interactable(bool v);
  // Held down by the pointer right now.
  bool isPressed() const { return pressed_; }

  void Awake() override;
  void LateUpdate(float dt) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnDestroy() override;

 protected:
  void ApplyState();
  Graphic* target() const;

 private:
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace engine
