#pragma once
// The parts of a flying gold label ("Prefabs/goldUI"), and its scene adapter.

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/cmp_adapter.h"
#include "framework/component.h"

namespace drelmoor {

struct ItemGoldUI : IComponent {
  // The amount, plain style.
  engine::Ref<engine::Text> gold;
  // The bonus marker of a doubled boss tap.
  engine::ObjectRef extra;
  // The amount, outlined style (finds blown up by an explosive, awards).
  engine::Ref<engine::Text> gold_outline;
  // The picture of the find.
  engine::Ref<engine::Image> image;

  // Writes `amount` into both styles.
  void SetGold(const std::string& amount);
  // Shows the outlined amount and hides the plain one when `outlined`, the other way round
  // otherwise.
  void ShowOutline(bool outlined);
};

// The scene sets the label's parts on `value`.
class ItemGoldUIAdapter : public CmpAdapter<ItemGoldUI> {};

}  // namespace drelmoor
