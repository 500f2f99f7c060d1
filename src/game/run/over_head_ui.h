#pragma once
// The result screen's list of the run's finds: one entry per kind, in the order the kinds were
// first replayed.

#include <map>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/component.h"
#include "framework/entity.h"
#include "game/setup/tables/item_type.h"

namespace drelmoor {

// On global entity 0.
struct OverHeadUI : IComponent {
  // The entry template ("Prefabs/overHeadPrefab").
  const engine::Template* headPrefab = nullptr;
  // The grid the entries are placed in (on child 0 of the result screen "OverUI").
  engine::Ref<engine::GridLayoutGroup> layoutGroup;
  // The entry entity of each kind in the list.
  std::map<ItemType, EntityPtr> Nums;
};

// On an entry entity, with its HeadInfo.
struct OverHeadPrefabUI : IComponent {
  // The find's picture (child 0 of the entry).
  engine::Ref<engine::Image> itemImage;
  // The count (child 1).
  engine::Ref<engine::Text> num;
  // The "new" or "rare" tag (child 2).
  engine::Ref<engine::Image> headImage;
};

}  // namespace drelmoor
