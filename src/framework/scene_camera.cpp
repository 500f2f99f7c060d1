/*
 * Creates the SceneCamera on the matched global; a second run there throws DuplicateKeyException.
 */
#include "framework/scene_camera.h"

namespace drelmoor {

void SceneCameraAwake::Execute() {
  auto camera = global()->Add<SceneCamera>();
  camera->main = engine::Camera::main();
}

}  // namespace drelmoor
