#pragma once
// The result screen's reward multiplier (a component of global entity 0).

#include <vector>

#include "framework/component.h"

namespace drelmoor {

struct OverConfig : IComponent {
  // The multiplier a rewarded advert applies to the run's gold; set to 5 or 2 each time the
  // finish screen is shown, 0 until then.
  int rate = 0;
  // Band limits kept with the multiplier; the game does not read them.
  std::vector<float> low{20, 50, 80, 100};
  std::vector<float> high{30, 70, 90, 100};
};

}  // namespace drelmoor
