#pragma once
// Dresses the miner and the drill in their saved skins: at start-up and after every change of a
// worn skin, so the animators change at the next frame.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/setup/tables/skin_config.h"

namespace drelmoor {

class SkinAwake : public AwakeSystem {
 public:
  struct GF : IFilteGlobal<SkinConfig> {};
  using Filters = FilterSet<GF>;
  void Execute() override;
};

}  // namespace drelmoor
