#pragma once
// The ground grid (a component of global entity 0): the cells that exist, keyed by their
// coordinates, the cell size, the extent of the generated area and the templates of a cell.

#include <array>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "framework/component.h"
#include "framework/entity.h"
#include "toolkit/helpers/math_helper.h"

namespace drelmoor {

struct Grounds final : IComponent {
  // Cell entities by `Key(x, y)`. Cells stay here after they leave the world; the map is emptied
  // only when a run's state is reset.
  std::unordered_map<int, EntityPtr> values;
  // The fillets in the bottom corners of the starting shaft: 0 left, 1 right.
  std::array<engine::ObjectRef, 2> conners;
  int hashBase = 4000;
  const engine::Template* groundPrefab = nullptr;
  const engine::Template* itemPrefab = nullptr;
  const engine::Template* connerPrefab = nullptr;
  // The cell picture of the current map, and that of the cells at the map's bottom.
  std::shared_ptr<engine::Sprite> groundUI;
  std::shared_ptr<engine::Sprite> bottomUI;
  // World size of a cell.
  float size = 2.9f;
  // Extent of the generated area, and half of it plus one.
  int count = 0;
  int halfCount = 0;

  int Key(int x, int y) const { return y + x * hashBase; }

  // World position of the centre of cell (x, y).
  engine::Vec2 GetWPos(int x, int y) const {
    return {(y - x) * size * 0.5f, (-x - y) * size * 0.5f};
  }
  engine::Vec2 GetWPos(engine::Vec2i c) const { return GetWPos(c.x, c.y); }
  // The cell containing world point `wpos`.
  engine::Vec2i GetIdx(engine::Vec2 wpos) const {
    return {MathHelper::ToInt(-(wpos.x + wpos.y) / size),
            MathHelper::ToInt((wpos.x - wpos.y) / size)};
  }
  engine::Vec2i GetIdx(engine::Vec3 wpos) const { return GetIdx(wpos.xy()); }

  bool Has(int x, int y) const { return values.count(Key(x, y)) != 0; }
  bool Has(engine::Vec2i c) const { return Has(c.x, c.y); }
  // The cell entity, or null when the grid has no entry.
  EntityPtr Get(int x, int y) const {
    auto it = values.find(Key(x, y));
    return it == values.end() ? nullptr : it->second;
  }
  EntityPtr Get(engine::Vec2i c) const { return Get(c.x, c.y); }
  // Stores `cell` at (x, y), replacing any earlier entry.
  void Set(int x, int y, EntityPtr cell) { values[Key(x, y)] = std::move(cell); }
  void Set(engine::Vec2i c, EntityPtr cell) { Set(c.x, c.y, std::move(cell)); }
};

namespace GroundsEx {
// Where the miner stands in a cell: the cell object's position, `size * 0.34` lower.
engine::Vec3 CaculateMovedPos(const Grounds& grounds, const EntityPtr& cell);
}  // namespace GroundsEx

}  // namespace drelmoor
