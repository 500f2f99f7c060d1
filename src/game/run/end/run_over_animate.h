#pragma once
// The lift ride after a run: the miner stands on the lift below the screen, waits half a second
// while the screen clears, and both ride up to the surface in one second; then the replay of the
// run's finds starts (RunOverUI).

#include "framework/filter.h"
#include "framework/gobject_ref.h"
#include "framework/scene_camera.h"
#include "framework/system.h"
#include "toolkit/sync/render_components.h"
#include "toolkit/tweens/move_to.h"

namespace drelmoor {

class RunOverAnimate : public CommondSystem {
 public:
  struct gf : IFilteGlobal<Position, MoveTo, SceneCamera, GObjectRef> {};
  using Filters = FilterSet<gf>;
  void Execute() override;

  // Where the lift rides up: the shaft's centre. The miner stands in its cage, as on the way
  // down.
  static constexpr float kLiftX = 0;
  // Seconds the lift waits below the screen before it rides up.
  static constexpr double kRideDelay = 0.5;
  // The height at which the lift stops, on the surface, and the ride's length in seconds.
  static constexpr float kSurfaceY = -0.2f;
  static constexpr float kRideTime = 1.0f;
};

}  // namespace drelmoor
