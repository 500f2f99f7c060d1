#pragma once
// The scene's main camera and the screen's aspect, kept on global entity 0.

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "framework/component.h"
#include "framework/filter.h"
#include "framework/system.h"

namespace drelmoor {

struct SceneCamera : IComponent {
  engine::Ref<engine::Camera> main;
  float aspectRatio = 0;  // screen width / screen height; set by the screen fit at start-up
};

// Adds SceneCamera to the global and points `main` at the engine's main camera.
class SceneCameraAwake : public AwakeSystem {
 public:
  struct GF : IFilteGlobal<DefaultGlobal> {};
  using Filters = FilterSet<GF>;
  void Execute() override;
};

}  // namespace drelmoor
