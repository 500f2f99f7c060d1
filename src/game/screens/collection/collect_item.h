#pragma once
// One cell of the collection book (a scene behaviour): a needed-find slot of a page, or a cell of
// the page's grid. Its object's children are, in order, the background (0), the mark shown once
// the find is got (1) and the find's picture (2).

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "game/setup/tables/item_type.h"

namespace drelmoor {

class World;

class CollectItem : public engine::Behaviour {
 public:
  // A needed-find slot rather than a grid cell.
  bool isNeedType = false;
  // Set in the scene: darkens an undiscovered grid cell's find to a silhouette.
  std::shared_ptr<engine::Material> material;
  engine::Ref<engine::Image> bg;
  engine::ObjectRef getBG;
  engine::Ref<engine::Image> itemImg;
  World* world = nullptr;

  // Shows `item` in the cell: its picture when its kind has a texture name (otherwise the
  // template's picture stays), and the background of a needed slot or of a grid cell.
  void Init(ItemType item, bool isNeedType);

  bool isCollected() const { return isCollected_; }
  // A needed slot shows its mark exactly when collected. A grid cell shows the find in full
  // colour when collected and as a dark silhouette otherwise.
  void isCollected(bool v);

  // The grey of an undiscovered cell's silhouette: 70/255, opaque.
  static constexpr float kSilhouette = 70.0f / 255.0f;
  static constexpr const char* kNeedBG = "Texture/collection/needBG";
  static constexpr const char* kCellBG = "Texture/cell0";

 private:
  bool resolved_ = false;
  bool isCollected_ = false;
};

}  // namespace drelmoor
