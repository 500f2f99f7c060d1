#pragma once
// Start-up of the map-unlocked screen: its continue button closes it and starts the next run;
// the screen starts hidden.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/progression/lv_up_ui.h"

namespace drelmoor {

class LvUpUIAwake : public AwakeSystem {
 public:
  struct GF : IFilteGlobal<LvUpUI> {};
  using Filters = FilterSet<GF>;
  void Execute() override;
};

}  // namespace drelmoor
