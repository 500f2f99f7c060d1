#pragma once
// The dig site's effects, each an entity made from its template.

#include "framework/entity.h"

namespace drelmoor {

class World;

struct GenrateEffect {
  // Dust where cell (x, y) is dug, in the current map's earth.
  static EntityPtr GenrateDigGround(World& world, int x, int y);
  // The burst at the bottom of the starting shaft when the lift arrives.
  static EntityPtr GenrateDigHoleEnd(World& world);
  // The sparkle where a find is eaten, in the find's colours.
  static EntityPtr GenrateEatItem(World& world, const EntityPtr& cell);
};

}  // namespace drelmoor
