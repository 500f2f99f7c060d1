#pragma once
// Cells dug per tap (a component of global entity 0). Every tap digs exactly one cell: a dig step
// that finds `lastTime` not positive sets `digPreGround` to 1 and `lastTime` to -1.

#include "framework/component.h"

namespace drelmoor {

struct MoveDiggedCount : IComponent {
  int digPreGround = 1;
  int lastTime = 0;
};

}  // namespace drelmoor
