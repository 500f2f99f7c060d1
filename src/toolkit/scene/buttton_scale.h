#pragma once
// Press-and-grow effect of a button: while held down on an interactable button the object grows
// to `maxScale`; otherwise it shrinks back. At rest the object's parent-relative scale is held
// at exactly (1, 1, 1) every frame, whatever else wrote it.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"

namespace drelmoor {

class ButttonScale : public engine::Behaviour {
 public:
  bool isDown = false;
  float maxScale = 1.1f;
  // Scale change per second.
  float speed = 2;
  // The button on the same object, found when the object is created; may be empty.
  engine::Ref<engine::Button> btn;

  void Awake() override;
  void Update(float dt) override;
  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;
};

}  // namespace drelmoor
