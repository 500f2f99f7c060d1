/*
 * Chooses a side for the resting miner, stores it in the player's sign and queues a DigGround
 * command.
 */
#include "game/digsite/miner/auto_dig_system.h"

#include "engine/core/engine.h"
#include "framework/world.h"
#include "game/digsite/dig/dig_ground.h"
#include "game/digsite/item.h"

namespace drelmoor {

int AutoDigSystem::findDir(const Grounds& grounds, engine::Vec2i p) {
  // The grid is finite, so both lines leave it.
  for (int k = 0;; ++k) {
    // At k = 0 both are cell p itself, so a find there gives -1.
    const EntityPtr left = grounds.Get(p.x + k, p.y);
    const EntityPtr right = grounds.Get(p.x, p.y + k);
    if (!left || !right) return 0;
    if (left->Has<Item>()) return -1;
    if (right->Has<Item>()) return 1;
  }
}

void AutoDigSystem::update(float /*tick*/) {
  const EntityPtr& g = global();
  Player& player = g->Need<Player>();
  // MovePlayer holds this flag until its last tween ends, so no dig is queued mid-move.
  if (player.isMoving) return;
  int d = findDir(g->Need<Grounds>(), player.curPos);
  if (d == 0) {
    // Without an engine r is 0, which picks side 1.
    const float r =
        engine::Engine::Exists() ? engine::Engine::Get().random().Range(-5.0f, 5.0f) : 0.0f;
    d = r >= 0 ? 1 : -1;
  }
  player.sign = d;
  world()->AddCommand<DigGround>();
}

}  // namespace drelmoor
