#pragma once
// A two-state switch of the settings panel, on a button. Its object's children, in order: the
// track (an image that shows "bg_on" or "bg_off"), the decoration shown while off (it pops in
// through its SceneScaleTo) and the knob, which glides to one end or the other.

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "toolkit/scene/scene_move_to.h"

namespace drelmoor {

class TL : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> bg;
  engine::ObjectRef bg1;
  engine::Ref<SceneMoveTo> movable;
  bool _isOn = false;
  // The knob's place when on; off is its negation.
  engine::Vec3 dest{};
  // The folder of the track's pictures.
  std::string basicPath = "Texture/setting/";
  // Told every new state.
  std::function<void(bool)> onChange;

  // Progress per second of the knob's glide.
  static constexpr float kKnobSpeed = 1.7f;

  bool isOn() const { return _isOn; }
  // Sets the state at once, without the glide (restored settings), and tells `onChange`.
  void isOn(bool value) { RunStatic(value); }
  void RunStatic(bool value);
  // The press: the state inverts, the knob glides and the decoration pops in or goes.
  void Flip();
  // Takes the parts from the children, once.
  void _Init();

  void Awake() override;

 private:
  void ShowTrack();
  bool bound_ = false;
};

}  // namespace drelmoor
