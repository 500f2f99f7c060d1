#pragma once
// Dresses the surface and the ground for the current map: its sky, its view, its grass and the
// picture of the ground cells generated from now on.

#include <string>

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/backdrop.h"
#include "game/progression/level.h"

namespace drelmoor {

class ShowLevel : public CommondSystem {
 public:
  struct GF : IFilteGlobal<BGUI, GrassUI, Level> {};
  using Filters = FilterSet<GF>;
  void Execute() override;

  // The number in the pictures' names of map `level`: 1 to 7, the last one for every map past
  // the seventh.
  static int MapNumber(int level);
};

}  // namespace drelmoor
