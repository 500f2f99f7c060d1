#pragma once
// The scene behaviour that notes when the game is left and asks for the offline earnings when it
// comes back.

#include "engine/core/behaviour.h"

namespace drelmoor {

class GameOffline : public engine::Behaviour {
 public:
  // Gained: queue CaculateOffline once the runner has created the world (before that the
  // start-up queues it itself). Lost: save the moment as "dr_time".
  void OnApplicationFocus(bool hasFocus) override;
  // Saves the moment as "dr_time".
  void OnApplicationQuit() override;
};

}  // namespace drelmoor
