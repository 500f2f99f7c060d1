#include "game/digsite/dig/dig_ground.h"

#include "framework/world.h"
#include "game/digsite/dig/dig_next_ground.h"
#include "game/digsite/finds/eat_item.h"
#include "game/digsite/grounds.h"
#include "game/digsite/miner/find_way1.h"
#include "game/digsite/miner/move_player.h"
#include "game/run/boss/check_entry_boss_lv.h"
#include "game/run/end/game_over.h"
#include "game/screens/sound/sound_id.h"
#include "game/screens/sound/sound_utility.h"

namespace drelmoor {
namespace {

// How long the miner takes to step into the cell it has just dug, in seconds.
constexpr float kDigStepTime = 0.15f;

void HideFillet(const std::shared_ptr<Grounds>& grounds, int k) {
  if (!grounds) return;
  if (engine::GameObject* fillet = grounds->conners[k].get()) fillet->SetActive(false);
}

}  // namespace

void DigGround::Execute() {
  World& w = *world();
  const EntityPtr& g = global();
  Player& player = g->Need<Player>();
  // A tap while the miner is still on its way is dropped, not saved for later.
  if (player.isMoving) return;

  MoveDiggedCount& perTap = g->Need<MoveDiggedCount>();
  if (perTap.lastTime <= 0) {
    perTap.digPreGround = 1;
    perTap.lastTime = -1;
  }

  const FirstDigging& digging = g->Need<FirstDigging>();
  DigCount& count = g->Need<DigCount>();
  if (count.cur != 0 || digging.depth % 2 != 0) {
    // Into the cell down-right or down-left. Leaving the floor of the shaft opens its corner on
    // that side, so that side's fillet goes.
    auto grounds = g->Get<Grounds>();
    if (player.sign > 0) {
      player.curPos.y += 1;
      if (player.offset == 0) HideFillet(grounds, 1);
    } else if (player.sign < 0) {
      player.curPos.x += 1;
      if (player.offset == 0) HideFillet(grounds, 0);
    }
  } else {
    // The first dig under an even shaft goes straight down into the centre floor cell the miner
    // stands on.
    player.offset = 1;
  }
  count.cur += 1;

  w.AddCommand<CheckEntryBossLv>();
  w.AddCommand<DigNextGround>();
  w.AddCommand<EatItem>();
  w.AddCommand<FindWay1>();
  SoundUtility::Play(SoundId::digGround, false, 1);

  // The step into the dug cell goes first; the fall and slide queue theirs behind it.
  player.moveQueue.emplace_back(player.curPos, kDigStepTime);
  w.AddCommand<MovePlayer>();
  if (count.cur >= count.max) w.AddCommand<GameOver>();
}

}  // namespace drelmoor
