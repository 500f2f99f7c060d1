#pragma once
// Finds: what a cell holds, the gold labels a run has collected, and the result flight's queue.

#include <utility>
#include <vector>

#include "framework/component.h"
#include "framework/entity.h"
#include "game/setup/tables/item_type.h"

namespace drelmoor {

// On a cell: the find it holds. On a gold-label entity: the find it came from and its gold.
struct Item : IComponent {
  ItemType itemType = ItemType::amber;
  int gold = 0;
};

// The gold labels collected in this run, by kind (a component of global entity 0). Kinds
// enumerate in the order each was first added, each with its labels in the order added.
struct ItemCollection : IComponent {
  std::vector<std::pair<ItemType, std::vector<EntityPtr>>> values;

  void Add(ItemType type, EntityPtr label) {
    for (auto& [t, list] : values)
      if (t == type) {
        list.push_back(std::move(label));
        return;
      }
    values.push_back({type, {std::move(label)}});
  }
  // Every label, kind after kind.
  int Count() const {
    int n = 0;
    for (const auto& entry : values) n += static_cast<int>(entry.second.size());
    return n;
  }
};

// The result flight (on global entity 0 while it runs): the labels to fly and the next one.
struct ItemRun : IComponent {
  std::vector<EntityPtr> items;
  int idx = 0;
};

}  // namespace drelmoor
