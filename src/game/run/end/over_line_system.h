#pragma once
// Per frame while the depth line is being revealed: shows the next segment, one per frame in
// child order, and ends the reveal the frame after the last one.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/run/over_line_ui.h"

namespace drelmoor {

class OverLineSystem : public UpdateSystem {
 public:
  struct fg : IFilteGlobal<ShowLine, OverLineUI> {};
  using Filters = FilterSet<fg>;
  void update(float tick) override;
};

}  // namespace drelmoor
