#pragma once
// The starting shaft of a run (a component of global entity 0).

#include "framework/component.h"

namespace drelmoor {

struct FirstDigging : IComponent {
  static constexpr int OrgDepth = 3;
  // The depth bought with the hole-depth upgrade, in metres.
  int baseDepth = 3;
  // The starting depth of the current run, in metres (rows).
  int depth = 3;
  // The number of shaft cells on the centre line.
  int GetDepth() const { return depth / 2 + depth % 2; }
};

}  // namespace drelmoor
