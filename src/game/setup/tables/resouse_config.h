#pragma once
// Texture names of the kinds of finds (a component of global entity 0).
//
// A find in the ground shows "Texture/items/" + name; the result list shows
// `baseTexPath` + "/items/" + name + "_ui", the discovery screen the same with "_ui_h".

#include <map>
#include <string>

#include "framework/component.h"
#include "game/setup/tables/item_type.h"

namespace drelmoor {

struct ResouseConfig : IComponent {
  // Fills `itemName`.
  ResouseConfig();

  // Texture name by kind, every kind.
  std::map<ItemType, std::string> itemName;
  // Folder of the item textures and of the "/rare_tag" and "/new_tag" pictures.
  std::string baseTexPath = "Texture";
};

}  // namespace drelmoor
