#pragma once
// The collection book's entry points (a component of global entity 0) and its scene adapter.

#include <memory>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "framework/cmp_adapter.h"
#include "framework/component.h"
#include "game/screens/collection/collection_menu.h"
#include "toolkit/scene/scene_move_to.h"

namespace drelmoor {

struct CollectUI : IComponent {
  engine::Ref<CollectionMenu> menu;
  // The glide of the book's panel.
  engine::Ref<SceneMoveTo> movable;
  engine::Ref<engine::Button> collectBtn;
  engine::Ref<engine::Button> close;
};

// Fills CollectUI from the scene: the menu and the glide on `menu`'s object, the buttons on
// theirs. An object left unset leaves that field as `value` has it.
class CollectUIAdapter : public CmpAdapter<CollectUI> {
 public:
  engine::ObjectRef menu;
  engine::ObjectRef collectBtn;
  engine::ObjectRef close;

  void Add(const EntityPtr& entity) override;
};

}  // namespace drelmoor
