/*
 * Derives the main camera's half-height and the shared aspect ratio from one reading of the screen
 * size.
 */
#include "game/setup/bootstrap/screen_fit_awake.h"

#include "engine/core/engine.h"

namespace drelmoor {

void ScreenFitAwake::Execute() {
  auto& camera = global()->Need<SceneCamera>();
  const engine::Vec2 screen = engine::Engine::Get().screenSize();
  // Width and height are both divisors below, so a zero size leaves the camera untouched.
  if (screen.x <= 0 || screen.y <= 0) return;
  if (engine::Camera* main = camera.main.get())
    main->orthographicSize = HalfHeightFor(screen.x, screen.y);
  camera.aspectRatio = screen.x / screen.y;
}

}  // namespace drelmoor
