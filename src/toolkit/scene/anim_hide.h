#pragma once
// Hold-then-fade for a group of interface graphics (the card toast's background and text): Run
// shows them at full opacity, holds them for `time` seconds, then lowers their opacity by
// 10 · speed per second and runs `action` once the first of them is no longer visible.

#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace drelmoor {

class AnimHide : public engine::Behaviour {
 public:
  // Seconds to hold before fading.
  float time = 1.5f;
  // The graphics faded together; destroyed ones read as empty and are passed over.
  std::vector<engine::Ref<engine::Graphic>> images;
  bool isStart = false;
  // Seconds held so far.
  float add = 0;
  // Fade speed factor: opacity falls by 10 · speed per second.
  float speed = 1;
  // Run when faded out (may be empty).
  std::function<void()> action;

  // Shows `img` at full opacity (colours unchanged), holds, fades them out, then runs `call`.
  // Restarts a fade that is still running.
  void Run(std::function<void()> call, std::vector<engine::Ref<engine::Graphic>> img);

  // Opacity is not clamped: it may go below 0 on the last frame of the fade. With no graphic
  // to watch the fade never ends and `action` never runs.
  void Update(float dt) override;
};

}  // namespace drelmoor
