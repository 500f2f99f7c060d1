#pragma once
// Clears the dig site between runs: every cell leaves the world (their objects go back to the
// pool), the camera stops following the miner and returns to the surface, the dig count starts
// again, the depth marks and the unopened cavities go.

#include "framework/filter.h"
#include "framework/scene_camera.h"
#include "framework/system.h"
#include "game/digsite/backdrop.h"
#include "game/digsite/grounds.h"

namespace drelmoor {

class ResetValues : public CommondSystem {
 public:
  struct fg : IFilteGlobal<SceneCamera, Grounds, MeterMarks> {};
  using Filters = FilterSet<fg>;
  void Execute() override;

  // Where the camera waits between runs.
  static constexpr engine::Vec2 kCameraHome{0, 3};
};

}  // namespace drelmoor
