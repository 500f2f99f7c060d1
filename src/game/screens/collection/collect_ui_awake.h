#pragma once
// Start-up of the collection book: its button opens it at the current map's page, sliding up from
// below the screen, with touches kept off the dig site; its close button puts it away.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/progression/level.h"
#include "game/screens/collection/collect_ui.h"

namespace drelmoor {

class CollectUIAwake : public AwakeSystem {
 public:
  struct GF : IFilteGlobal<CollectUI, Level> {};
  using Filters = FilterSet<GF>;
  void Execute() override;

  // How far below its place the panel starts its slide, in logical pixels.
  static constexpr float kSlideFrom = 1920;
};

}  // namespace drelmoor
