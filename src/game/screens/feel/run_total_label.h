#pragma once
// The running total on the HUD while digging: the gold of this run's labels that have landed
// ("+$1,250"), with a short pop each time it grows. Hidden when the feel is switched off.

#include "engine/core/behaviour.h"

namespace drelmoor {

// On the total's object (inside the HUD, so it only runs while the HUD shows); its first child
// with a text label shows the amount. It runs late in the frame, after the world's frame.
class RunTotalLabel : public engine::Behaviour {
 public:
  // Seconds of the pop and how much larger the total grows in it.
  static constexpr float kPopTime = 0.25f;
  static constexpr float kPopGrowth = 0.3f;

  void Start() override;
  void LateUpdate(float dt) override;

 private:
  bool on_ = true;
  int shown_ = -1;
  float pop_ = kPopTime;
};

}  // namespace drelmoor
