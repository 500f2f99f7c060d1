#pragma once
// The run's dig allowance (a component of global entity 0).

#include "framework/component.h"

namespace drelmoor {

struct DigCount : IComponent {
  int cur = 0;   // digs made in this run
  int max = 15;  // digs allowed, from the dig-count upgrade
};

}  // namespace drelmoor
