#pragma once
// The first start-up command: composes global entity 0, where nearly all shared game state
// lives (it is also the miner's entity), and starts the endless pulses of the auto-dig button
// and the result screen's multiply button.

#include "framework/filter.h"
#include "framework/gobject_ref.h"
#include "framework/system.h"

namespace drelmoor {

class GameAwake : public AwakeSystem {
 public:
  struct GF : IFilteGlobal<GObjectRef> {};
  using Filters = FilterSet<GF>;
  void Execute() override;

  // The endless pulse: a pop-in from 0.7, then a second's pause (on the engine clock), again.
  static void AddAnim(const EntityPtr& entity);
  static constexpr double kPulsePause = 1.0;
};

}  // namespace drelmoor
