#pragma once
// Fits the main camera to the screen: always 10.8 world units across, as tall as the aspect
// makes it.

#include "framework/filter.h"
#include "framework/scene_camera.h"
#include "framework/system.h"

namespace drelmoor {

class ScreenFitAwake : public CommondSystem {
 public:
  struct GF : IFilteGlobal<SceneCamera> {};
  using Filters = FilterSet<GF>;
  void Execute() override;

  // The camera's half-height for a screen of `w` by `h` pixels, in the game's single precision.
  static float HalfHeightFor(float w, float h) { return 1080.0f / w * h / 200.0f; }
};

}  // namespace drelmoor
