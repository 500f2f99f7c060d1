#pragma once
// A scene behaviour that smooths the camera after each frame while a run follows the miner: it
// moves the main camera part of the way toward one unit above the miner, keeping the camera's
// depth. The part is the frame time times `follow` (at most all of it), so the camera catches up
// at the same pace at any frame rate.

#include "engine/core/behaviour.h"

namespace drelmoor {

class CameraFlowPlayer : public engine::Behaviour {
 public:
  // Share of the remaining distance covered per second of frame time.
  float follow = 14;
  // Height of the camera above the miner, in world units.
  float height = 1;

  void LateUpdate(float dt) override;
};

}  // namespace drelmoor
