/*
 * Eases the main camera toward a point above the miner, and does nothing while the world, the
 * miner's position or a camera is absent.
 */
#include "game/digsite/miner/camera_flow_player.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "framework/runner.h"
#include "framework/scene_camera.h"
#include "game/digsite/player.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor {

void CameraFlowPlayer::LateUpdate(float dt) {
  if (!Runner::world) return;
  const EntityPtr g = Runner::world->GetGlobal(0);
  if (!g || !g->Has<FlowPlayer>()) return;
  const auto position = g->Get<Position>();
  if (!position) return;
  engine::Camera* camera = nullptr;
  if (const auto scene = g->Get<SceneCamera>()) camera = scene->main.get();
  if (!camera) camera = engine::Camera::main();
  if (!camera || !camera->gameObject()) return;
  engine::GameObject* o = camera->gameObject();
  // FlowPlayerSystem writes this same position, so the easing starts from whatever it last set.
  const engine::Vec3 from = o->position();
  const engine::Vec3 to{position->value.x, position->value.y + height, from.z};
  // A frame of 1/60 s gives about 0.23; from 1/14 s on, k is 1 and the clamp prevents overshoot.
  const float k = std::clamp(dt * follow, 0.0f, 1.0f);
  o->position(from + (to - from) * k);
}

}  // namespace drelmoor
