#include "game/digsite/ground/adjust_ground_system.h"

#include "game/digsite/player.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor {
namespace {

// The cell at (x, y), or null when the grid has no entry there.
const Entity* At(const Grounds& grounds, int x, int y) {
  auto it = grounds.values.find(grounds.Key(x, y));
  return it == grounds.values.end() ? nullptr : it->second.get();
}

bool IsDug(const Entity& cell) {
  return cell.Has<Digged>();
}

bool IsInactive(const Entity& cell) {
  return cell.Has<Active>() && !cell.Need<Active>().value;
}

// A lower neighbour lets the hole through when it is dug or gone (the open shaft).
bool IsOpenBelow(const Entity& cell) {
  return IsDug(cell) || IsInactive(cell);
}

// An upper neighbour also lets it through when it is a straight wall of the starting shaft.
bool IsOpenAbove(const Entity& cell) {
  if (IsOpenBelow(cell)) return true;
  if (!cell.Has<Ground>()) return false;
  const engine::Vec2 half = cell.Need<Ground>().halfValue;
  return half.x == 0.5f && half.y == 1.0f;
}

constexpr int kUpLeft = Ground::Up | Ground::Left;
constexpr int kUpRight = Ground::Up | Ground::Right;
constexpr int kDownRight = Ground::Right | Ground::Down;
constexpr int kDownLeft = Ground::Down | Ground::Left;

void ShapeDug(const Grounds& grounds, int x, int y, bool minerStandsHere, Ground& g) {
  g.cutInverse = true;
  g.connerType = Ground::All;
  g.halfValue = {1, 1};
  g.halfDir = {0, 0};
  if (minerStandsHere) {
    g.halfValue.y = Ground::defaultHight;
    g.halfDir = {Ground::LowToHigh, Ground::HighToLow};
  }
  const Entity* upLeft = At(grounds, x, y - 1);
  const Entity* upRight = At(grounds, x - 1, y);
  const Entity* downRight = At(grounds, x, y + 1);
  const Entity* downLeft = At(grounds, x + 1, y);
  // At the edge of the generated ground the cell keeps every corner.
  if (!upLeft || !upRight || !downRight || !downLeft) return;
  if (IsOpenAbove(*upLeft)) g.connerType &= ~kUpLeft;
  if (IsOpenAbove(*upRight)) g.connerType &= ~kUpRight;
  if (IsOpenBelow(*downRight)) g.connerType &= ~kDownRight;
  if (IsOpenBelow(*downLeft)) g.connerType &= ~kDownLeft;
}

void ShapeSolid(const Grounds& grounds, int x, int y, Ground& g) {
  const Entity* upLeft = At(grounds, x, y - 1);
  const Entity* upRight = At(grounds, x - 1, y);
  const Entity* downRight = At(grounds, x, y + 1);
  const Entity* downLeft = At(grounds, x + 1, y);
  const Entity* up = At(grounds, x - 1, y - 1);
  const Entity* right = At(grounds, x - 1, y + 1);
  const Entity* down = At(grounds, x + 1, y + 1);
  const Entity* left = At(grounds, x + 1, y - 1);
  if (!upLeft || !upRight || !downRight || !downLeft || !up || !right || !down || !left) return;
  int type = g.connerType;
  if (IsDug(*upLeft) && IsDug(*upRight) && IsDug(*up)) type = Ground::Up;
  if (IsDug(*upRight) && IsDug(*downRight) && IsDug(*right)) type |= Ground::Right;
  if (IsDug(*downRight) && IsDug(*downLeft) && IsDug(*down)) type |= Ground::Down;
  if (IsDug(*downLeft) && IsDug(*upLeft) && IsDug(*left)) type |= Ground::Left;
  g.connerType = type;
  if (type != Ground::ConnerNone) {
    g.halfValue = {0, 0};
    g.halfDir = {0, 0};
  }
}

}  // namespace

void AdjustGroundSystem::update(float) {
  const Entity& global = *this->global();
  const Grounds& grounds = global.Need<Grounds>();
  // The standing miner's cell gets a floor; without a displayed position there is none, and a
  // miner without movement data is not moving.
  bool standing = false;
  engine::Vec2i minerCell{};
  if (global.Has<Position>()) {
    standing = !(global.Has<Player>() && global.Need<Player>().isMoving);
    minerCell = grounds.GetIdx(global.Need<Position>().value);
  }
  for (const EntityPtr& entity : entities()) {
    if (!entity->Has<Id>()) continue;
    const Id& id = entity->Need<Id>();
    Ground& g = entity->Need<Ground>();
    if (IsDug(*entity)) {
      const bool here = standing && id.x == minerCell.x && id.y == minerCell.y;
      ShapeDug(grounds, id.x, id.y, here, g);
    } else {
      ShapeSolid(grounds, id.x, id.y, g);
    }
  }
}

}  // namespace drelmoor
