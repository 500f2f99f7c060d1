#pragma once
// How many times the auto-dig button can still be used (a component of global entity 0).

#include "framework/component.h"

namespace drelmoor {

struct AutoDigLimit : IComponent {
  // Uses left; loaded and saved with the progress ("dr_autoLimit", 1 on a fresh install).
  int cur = 1;
  // Uses after a refill by a rewarded advert.
  int max = 5;
};

}  // namespace drelmoor
