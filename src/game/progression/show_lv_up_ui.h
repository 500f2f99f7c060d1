#pragma once
// Opens the map-unlocked screen for the current map: its number, picture, name and depth; the
// finish panel goes and the screen drops in from below.

#include <string>

#include "framework/filter.h"
#include "framework/system.h"
#include "game/progression/level.h"
#include "game/progression/lv_up_ui.h"
#include "game/setup/tables/map_config.h"

namespace drelmoor {

class ShowLvUpUI : public CommondSystem {
 public:
  struct GF : IFilteGlobal<LvUpUI, Level, MapConfig> {};
  using Filters = FilterSet<GF>;
  void Execute() override;

  // The picture of map `number` (counted from 1) on the screen.
  static std::string PicturePath(int number);
};

}  // namespace drelmoor
