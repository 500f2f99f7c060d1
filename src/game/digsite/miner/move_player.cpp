#include "game/digsite/miner/move_player.h"

#include <memory>

#include "engine/core/log.h"
#include "game/progression/level.h"
#include "game/screens/skins/charater_ui.h"
#include "game/setup/tables/map_config.h"
#include "toolkit/tweens/ease.h"

namespace drelmoor {
namespace {

// Rows above the map's bottom from which the miner no longer goes idle after a move.
constexpr int kStandRows = 2;

// Whether the miner, resting at `cell`, stands (no dig left, or near the map's bottom) rather
// than going idle.
bool Stands(const Entity& global, engine::Vec2i cell) {
  const DigCount& count = global.Need<DigCount>();
  if (count.cur >= count.max) return true;
  const auto config = global.Get<MapConfig>();
  const auto level = global.Get<Level>();
  if (!config || !level || config->datas.empty()) return false;
  return cell.x + cell.y >= config->GetMap(level->value).max() - kStandRows;
}

void Arrived(const std::weak_ptr<Entity>& weak) {
  const EntityPtr g = weak.lock();
  if (!g) return;
  const auto move = g->Get<MoveTo>();
  const auto player = g->Get<Player>();
  if (!move || !player) return;
  // Only the end of the last tween of the chain counts.
  if (move->stepIdx != static_cast<int>(move->datas.size())) return;
  player->isMoving = false;
  if (const auto ui = g->Get<CharaterUI>()) {
    if (Stands(*g, player->curPos))
      ui->Stand();
    else
      ui->Idle();
  }
}

}  // namespace

void MovePlayer::Execute() {
  const EntityPtr& g = global();
  Player& player = g->Need<Player>();
  MoveTo& move = g->Need<MoveTo>();
  const Grounds& grounds = g->Need<Grounds>();
  std::weak_ptr<Entity> weak = g;
  int tweens = 0;
  while (!player.moveQueue.empty()) {
    const MoveData step = player.moveQueue.front();
    player.moveQueue.pop_front();
    while (!player.moveQueue.empty() && player.moveQueue.front().pp == step.pp)
      player.moveQueue.pop_front();
    const EntityPtr cell = grounds.Get(step.pp);
    if (!cell) {
      engine::LogOnce("MovePlayer:nocell", "MovePlayer: a step to a cell the grid does not hold");
      continue;
    }
    player.curPos = step.pp;
    engine::Vec3 target = GroundsEx::CaculateMovedPos(grounds, cell);
    target.z = 0;
    move.To(
        target, step.time, [weak] { Arrived(weak); }, Ease::Square);
    ++tweens;
  }
  // Without a tween nothing would ever report the arrival, so the miner is not marked moving.
  if (tweens > 0) player.isMoving = true;
}

}  // namespace drelmoor
