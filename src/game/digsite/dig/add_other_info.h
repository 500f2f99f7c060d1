#pragma once
// The find-placement strategies: what a freshly generated cell holds.

#include <array>

#include "engine/core/math.h"
#include "framework/entity.h"

namespace drelmoor {

class World;

struct IAddOtherInfo {
  virtual ~IAddOtherInfo() = default;
  virtual void Add(World& world, const EntityPtr& cell, int x, int y) = 0;
};

// Places nothing (the ground of the result scene, and before the first run).
struct NullAddInfo final : IAddOtherInfo {
  void Add(World& world, const EntityPtr& cell, int x, int y) override;
};

// The map's layout: finds by depth band, explosives, cavities, the pre-dug passages between the
// bands and the bottom.
struct AddNormal final : IAddOtherInfo {
  // Neighbour offsets looked at for a find beside an explosive, in this order.
  static constexpr std::array<engine::Vec2i, 8> sides{
      {{-1, 0}, {0, -1}, {1, 0}, {0, 1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
  void Add(World& world, const EntityPtr& cell, int x, int y) override;
};

// The bonus layout after a full power meter: three of every six rows full of finds.
struct AddDoubleEarning final : IAddOtherInfo {
  void Add(World& world, const EntityPtr& cell, int x, int y) override;
};

}  // namespace drelmoor
