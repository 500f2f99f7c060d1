#include <stdexcept>

#include "game/digsite/ground.h"
#include "game/digsite/grounds.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor {

engine::Vec3 GroundsEx::CaculateMovedPos(const Grounds& grounds, const EntityPtr& cell) {
  if (!cell) throw std::invalid_argument("CaculateMovedPos: no cell");
  engine::Vec3 pos;
  const auto renderd = cell->Get<RenderdObject>();
  if (engine::GameObject* obj = renderd ? renderd->value.get() : nullptr) {
    pos = obj->position();
  } else if (const auto id = cell->Get<Id>()) {
    // A cell whose object went back to the pool still has its place in the grid.
    pos = engine::Vec3(grounds.GetWPos(id->x, id->y));
  } else {
    throw std::invalid_argument("CaculateMovedPos: the cell has neither an object nor an Id");
  }
  pos.y -= grounds.size * 0.34f;
  return pos;
}

}  // namespace drelmoor
