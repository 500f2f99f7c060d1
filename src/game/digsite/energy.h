#pragma once
// The energy gauge (on global entity 0 and on temporary entities) and the auto-dig marker.

#include <functional>

#include "framework/component.h"

namespace drelmoor {

// A gauge from 0 to 1 that fills by `adding` at `speed` per second and then calls `over` once.
struct Energy : IComponent {
  float value = 0;
  float adding = 0;
  float speed = 0.5f;
  std::function<void()> over;

  // Kept by `AddEnergySystem`: where the running fill ends and what it last left in `adding`
  // (so it sees a new request). A fill ends exactly on its end point.
  float fillTo = 0;
  float fillLeft = 0;
};

// Present on global entity 0 while auto-dig runs.
struct AutoDig : IComponent {};

}  // namespace drelmoor
