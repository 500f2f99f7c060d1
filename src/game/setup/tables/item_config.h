#pragma once
// Gold values and rarity of the kinds of finds (a component of global entity 0).

#include <vector>

#include "framework/component.h"
#include "game/setup/tables/item_type.h"

namespace engine {
class Template;
}

namespace drelmoor {

struct ItemConfig : IComponent {
  // Fills `values` and `rares`; `goldPrefab` is set by the start-up from "Prefabs/goldUI".
  ItemConfig();

  // Gold value of each kind that has one, by kind value: `amber` (0) to `zinc4` (52). `Tnt` and
  // `Boss` have none.
  std::vector<int> values;
  // The flying gold label's template.
  const engine::Template* goldPrefab = nullptr;
  // The 14 rare kinds, in the order the collection book lists them.
  std::vector<ItemType> rares;

  // True when `type` is one of `rares`.
  bool isRare(ItemType type) const;
  // True when `type` has a gold value (is below the length of `values`).
  bool Has(ItemType type) const;
  // `values[type]`; 0 for a kind without a gold value, so a caller that skipped `Has` gets no gold
  // rather than a read past the table.
  int GetGold(ItemType type) const;
};

}  // namespace drelmoor
