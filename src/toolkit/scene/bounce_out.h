#pragma once
// Holds the bounce curve of the scene: when its object is created it hands `curve` to
// Ease::bounceOut, which Ease::BounceOut evaluates from the world's first frame on.

#include "engine/core/behaviour.h"
#include "engine/media/animation_curve.h"

namespace drelmoor {

class BounceOut : public engine::Behaviour {
 public:
  // The shape of the bounce easing over progress 0 to 1; set with the scene.
  engine::AnimationCurve curve;

  void Awake() override;
};

}  // namespace drelmoor
