#include "game/digsite/ground/ground_awake.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "framework/scene_camera.h"
#include "game/setup/bootstrap/screen_fit_awake.h"

namespace drelmoor {

int GroundAwake::CountFor(float orthographicSize, float aspectRatio, float size) {
  // No screen shows more of the dig site than the tallest shape the game lays out.
  const float tallest = ScreenFitAwake::HalfHeightFor(9, 21);
  if (orthographicSize > tallest) orthographicSize = tallest;
  if (aspectRatio < kTallestAspect) aspectRatio = kTallestAspect;
  const float v = orthographicSize * (aspectRatio + 1) * 1.5f / size;
  if (!std::isfinite(v) || v < 0) {
    engine::Log("ground: no extent for a view of half-height " + std::to_string(orthographicSize) +
                " and aspect " + std::to_string(aspectRatio) + "; none is generated");
    return 0;
  }
  if (v > kMaxCount) {
    engine::Log("ground: extent " + std::to_string(v) + " clamped to " + std::to_string(kMaxCount));
    return kMaxCount;
  }
  return static_cast<int>(v);
}

void GroundAwake::Execute() {
  auto& grounds = global()->Need<Grounds>();
  engine::Engine& engine = engine::Engine::Get();
  engine::Resources& resources = engine.resources();

  grounds.size = 2.9f;
  // A missing template or picture stays null (the registry logs it); the cells test for it.
  grounds.groundPrefab = resources.LoadTemplate("Prefabs/ground0");
  grounds.connerPrefab = resources.LoadTemplate("Prefabs/conner");
  grounds.itemPrefab = resources.LoadTemplate("Prefabs/item");
  grounds.bottomUI = resources.LoadSprite("Texture/bottom");

  // The screen fit normally left both values on the camera; without them the view follows from
  // the logical screen, which is always 10.8 units across.
  const engine::Vec2 screen = engine.screenSize();
  const auto camera = global()->Get<SceneCamera>();
  float aspect = camera ? camera->aspectRatio : 0;
  if (!(aspect > 0) && screen.x > 0 && screen.y > 0) {
    engine::Log("ground: no screen aspect on the camera, taken from the screen");
    aspect = screen.x / screen.y;
  }
  float halfHeight;
  if (engine::Camera* main = camera ? camera->main.get() : nullptr) {
    halfHeight = main->orthographicSize;
  } else {
    engine::Log("ground: no main camera, its height taken from the screen");
    halfHeight = ScreenFitAwake::HalfHeightFor(screen.x, screen.y);
  }
  grounds.count = CountFor(halfHeight, aspect, grounds.size);
  grounds.halfCount = grounds.count / 2 + 1;
}

}  // namespace drelmoor
