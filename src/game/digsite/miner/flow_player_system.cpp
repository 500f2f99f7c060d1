/*
 * Snaps the main camera to the miner's position plus the FlowPlayer offset, with no smoothing.
 */
#include "game/digsite/miner/flow_player_system.h"

namespace drelmoor {

void FlowPlayerSystem::update(float /*tick*/) {
  const EntityPtr& g = global();
  engine::Camera* camera = g->Need<SceneCamera>().main.get();
  if (!camera || !camera->gameObject()) return;
  engine::GameObject* o = camera->gameObject();
  const engine::Vec3 miner = g->Need<Position>().value;
  const engine::Vec3 offset = g->Need<FlowPlayer>().offset;
  // Only the offset's x and y count; its z is ignored.
  o->position({miner.x + offset.x, miner.y + offset.y, o->position().z});
}

}  // namespace drelmoor
