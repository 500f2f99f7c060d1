#include "game/digsite/miner/find_way1.h"

#include "framework/world.h"
#include "game/digsite/ground.h"
#include "game/run/end/game_over.h"

namespace drelmoor {
namespace {

// Steps of the path, in seconds: a fall straight down, a slide sideways.
constexpr float kFallTime = 0.15f;
constexpr float kSlideTime = 0.13f;

bool Dug(const Grounds& grounds, int x, int y) {
  const EntityPtr cell = grounds.Get(x, y);
  return cell && cell->Has<Digged>();
}
// Dug and not part of the map's bottom: the miner may enter it.
bool Open(const Grounds& grounds, int x, int y) {
  const EntityPtr cell = grounds.Get(x, y);
  return cell && cell->Has<Digged>() && !cell->Has<BtmDepth>();
}

}  // namespace

void FindWay1::Execute() {
  const Grounds& grounds = global()->Need<Grounds>();
  Player& player = global()->Need<Player>();
  engine::Vec2i& p = player.curPos;
  // Every pass moves at least one row down and the grid is finite, so the path ends.
  while (true) {
    while (Dug(grounds, p.x + 1, p.y) && Dug(grounds, p.x, p.y + 1) &&
           Open(grounds, p.x + 1, p.y + 1)) {
      p.x += 1;
      p.y += 1;
    }
    player.moveQueue.emplace_back(p, kFallTime);
    if (Open(grounds, p.x + 1, p.y)) {
      p.x += 1;
    } else if (Open(grounds, p.x, p.y + 1)) {
      p.y += 1;
    } else {
      break;
    }
    player.moveQueue.emplace_back(p, kSlideTime);
  }
  // Straight below lies the map's bottom floor: the miner steps onto it and the run ends.
  const EntityPtr below = grounds.Get(p.x + 1, p.y + 1);
  if (!below) return;
  const auto bottom = below->Get<BtmDepth>();
  if (!bottom || bottom->value != 1) return;
  player.moveQueue.emplace_back(engine::Vec2i{p.x + 1, p.y + 1}, kFallTime);
  world()->AddCommand<GameOver>();
}

}  // namespace drelmoor
