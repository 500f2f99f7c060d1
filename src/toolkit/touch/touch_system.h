#pragma once
// Per frame: polls the engine's primary pointer and calls the handlers of the first global entity
// carrying a Toucher. In one frame, in this order: a press calls onStart; while down, a changed
// position calls onMove (at most once, with the latest position; never in the press frame); a
// release calls onEnd. Does nothing without a live engine.

#include "framework/filter.h"
#include "framework/system.h"
#include "toolkit/touch/toucher.h"

namespace drelmoor {

class TouchSystem : public UpdateSystem {
 public:
  struct CF : IFilteGlobal<Toucher> {};
  using Filters = FilterSet<CF>;
  void update(float tick) override;
};

}  // namespace drelmoor
