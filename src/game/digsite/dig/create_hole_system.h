#pragma once
// Opens the ready-made cavities of the ground: every frame, each marked cell digs out the cells
// of its shape that exist so far. A cavity leaves the list once all its cells are dug (or its
// marker is gone); one reaching past the generated ground completes as the rest appears.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/grounds.h"
#include "game/setup/tables/hole_config.h"

namespace drelmoor {

class CreateHoleSystem : public UpdateSystem {
 public:
  struct GF : IFilteGlobal<HoleConfig, Grounds> {};
  using Filters = FilterSet<GF>;
  void update(float tick) override;
};

}  // namespace drelmoor
