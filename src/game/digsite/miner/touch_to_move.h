#pragma once
// Installs the tap handler of a run: a tap on the left half digs down-left, on the right half
// down-right; taps on the auto-dig button are ignored.

#include "framework/filter.h"
#include "framework/gobject_ref.h"
#include "framework/system.h"
#include "game/digsite/player.h"
#include "toolkit/touch/toucher.h"

namespace drelmoor {

class TouchToMove : public CommondSystem {
 public:
  struct GF : IFilteGlobal<Toucher, Player, GObjectRef> {};
  using Filters = FilterSet<GF>;
  void Execute() override;
};

}  // namespace drelmoor
