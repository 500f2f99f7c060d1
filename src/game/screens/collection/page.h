#pragma once
// One page of the collection book (a scene behaviour), for one map: its title, the four needed
// finds, the grid of the map's finds (built once from the cell template), the award and the
// claim button with its highlight.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/screens/collection/collect_item.h"

namespace drelmoor {

class IAwardable;

class Page : public engine::Behaviour {
 public:
  // The cell template, looked up in the live engine's resources whenever a page is built: a
  // template kept from an engine that has gone would point at nothing.
  static constexpr const char* kItemPrefab = "Prefabs/collectionItem";

  // The needed-find slots placed in the scene, one per name of the page's needed list.
  std::vector<engine::Ref<CollectItem>> needs;
  // Where the grid's cells are built.
  engine::ObjectRef collectParent;
  // The claim button.
  engine::Ref<engine::Button> get;
  // Its first child carries the page's award.
  engine::ObjectRef award;
  engine::Ref<engine::Image> nameImg;
  engine::Ref<engine::Image> nameBG;
  engine::Ref<engine::Image> collectBG;
  // Shown while the award can be claimed.
  engine::ObjectRef light;
  // The page's map, from 0.
  int lv = 0;
  std::vector<engine::Ref<CollectItem>> collects;

  // Builds the page for map `lv`: title pictures, needed slots, the grid's cells, the claim.
  void Init(int lv);
  // Shows what has been discovered and whether the award is claimed or can be claimed.
  void UpdateCollected();
  // Every needed find is discovered (true for a page without needed finds).
  bool canUnlocked() const;
  // The award on the first child of `award` (the last one added there when it carries more
  // than one); null when the page has none.
  IAwardable* Award() const;

 private:
  void Claim();
};

}  // namespace drelmoor
