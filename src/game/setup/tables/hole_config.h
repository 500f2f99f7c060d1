#pragma once
// The shapes of the ready-made holes (cavities) in the ground, and the cells marked with one and
// not opened yet (a component of global entity 0).

#include <vector>

#include "engine/core/math.h"
#include "framework/component.h"
#include "framework/entity.h"

namespace drelmoor {

struct HoleConfig : IComponent {
  // Fills `basicTypes`.
  HoleConfig();

  // By hole kind 0 to 7: the grid offsets (x, y) from the marked cell that the hole opens. Kind 7
  // opens the four neighbours and not the marked cell itself.
  std::vector<std::vector<engine::Vec2i>> basicTypes;
  // Cells marked with a hole kind and not yet opened: the ground generator appends, the hole
  // system opens and removes them, the run reset empties the list.
  std::vector<EntityPtr> entities;

  // The offsets of hole kind `idx`; an empty shape for a kind outside 0 to 7.
  const std::vector<engine::Vec2i>& Get(int idx) const;
};

}  // namespace drelmoor
