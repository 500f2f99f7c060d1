#pragma once
// The coin burst shown in front of the camera when the card bonus popup closes.

#include "framework/system.h"

namespace drelmoor {

// Runs without filters. Makes an entity of the effect template and puts its object at the main
// camera's position + (0, 0, 1). Without the template (or a camera) it logs and does nothing.
class ShowAddEffect : public CommondSystem {
 public:
  void Execute() override;

  static constexpr const char* kEffectTemplate = "Prefabs/Effect/jinbihuishou";
};

}  // namespace drelmoor
