#pragma once
// Discoveries: the finds seen for the first time in the last run (a component of global entity
// 0), and what an entry of the run's result list counts.

#include <vector>

#include "framework/component.h"
#include "game/setup/tables/item_type.h"

namespace drelmoor {

// The finds discovered for the first time in the last run, in the order they were registered;
// the discovery popup presents and empties it.
struct DiscoveredItems : IComponent {
  std::vector<ItemType> discovers;
};

// On an entry of the run's result list: how many of its find the list holds, and its tags.
struct HeadInfo : IComponent {
  int value = 0;
  // Discovered for the first time in this run.
  bool isNew = false;
  // One of the rare finds of ItemConfig.
  bool isRare = false;
};

}  // namespace drelmoor
