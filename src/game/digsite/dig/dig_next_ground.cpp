/*
 * Works on Player::curPos, which DigGround has already advanced before it queues this command:
 * dust is spawned there and the cell is marked Digged. The pulse and the miner's animation follow
 * even when no cell was dug.
 */
#include "game/digsite/dig/dig_next_ground.h"

#include <string>

#include "engine/core/log.h"
#include "framework/world.h"
#include "game/digsite/dig/genrate_effect.h"
#include "game/digsite/ground.h"
#include "game/screens/skins/charater_ui.h"
#include "game/setup/global_name.h"
#include "toolkit/animators/animator_components.h"

namespace drelmoor {

void DigNextGround::Execute() {
  World& w = *world();
  const EntityPtr& g = global();
  const Player& player = g->Need<Player>();
  const Grounds& grounds = g->Need<Grounds>();

  if (EntityPtr cell = grounds.Get(player.curPos)) {
    // A cell that is already open, for example as part of a cavity, gets no dust.
    if (!cell->Has<Digged>()) {
      GenrateEffect::GenrateDigGround(w, player.curPos.x, player.curPos.y);
      cell->Add<Digged>();
    }
  } else {
    engine::Log("dig: no ground at (" + std::to_string(player.curPos.x) + ", " +
                std::to_string(player.curPos.y) + "), nothing dug");
  }

  // The dig-info display pulses on every dig.
  if (EntityPtr info = WorldEx::GetGlobal(w, GlobalName::DigInfoAnimator))
    if (auto pulse = info->Get<ObjScale>()) pulse->isRun = true;

  // The miner's picture is optional; without it the dig itself still counts.
  if (auto miner = g->Get<CharaterUI>()) {
    miner->Dig();
    miner->dir(player.sign);
  }
}

}  // namespace drelmoor
