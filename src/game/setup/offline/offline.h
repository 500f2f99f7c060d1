#pragma once
// Gold earned while the game was away (a component of global entity 0).

#include "framework/component.h"

namespace drelmoor {

struct Offline : IComponent {
  // Gold per minute away, set with the upgrade values from the offline upgrade's level; 0 until
  // then.
  float rate = 0;
  // Gold earned away and not yet claimed; the claim adds it to the balance and sets it to 0.
  int total = 0;
};

}  // namespace drelmoor
