#pragma once
// The three upgrade buttons of the start screen (a component of global entity 0) and its scene
// adapter. Every array is indexed by PropId.

#include <array>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/cmp_adapter.h"
#include "framework/component.h"
#include "framework/entity.h"
#include "game/progression/prop_count.h"

namespace drelmoor {

struct PropTxtUI : IComponent {
  // The upgrade buttons.
  std::array<engine::Ref<engine::Button>, kPropCount> buttons;
  // The price of the next level, or "MAX".
  std::array<engine::Ref<engine::Text>, kPropCount> Cast;
  // How many further levels the balance pays for.
  std::array<engine::Ref<engine::Text>, kPropCount> last;
  // The red marker behind `last`.
  std::array<engine::ObjectRef, kPropCount> reds;
  // The advert icon of a pending free-upgrade offer.
  std::array<engine::ObjectRef, kPropCount> adImgs;
  // The current effects: the opening hole's depth, the digs per run, the offline rate.
  engine::Ref<engine::Text> hole;
  engine::Ref<engine::Text> dig;
  engine::Ref<engine::Text> offline;
  // The pops of the effect labels still running after a new level (filled by the game), so a
  // quick second level restarts its label's pop instead of two pops fighting over one scale.
  std::array<std::weak_ptr<Entity>, kPropCount> pops;

  // The effect label of upgrade `id` (`hole`, `dig` or `offline`); empty for another id.
  engine::Ref<engine::Text> effect(int id) const;
};

// Fills PropTxtUI from the scene objects set on it: the button on each of `buttons`, the text
// label on each of `Cast`, `last`, `hole`, `dig` and `offline`, the objects of `reds` and
// `adImgs` themselves. An object left unset leaves that entry as `value` has it (a new PropTxtUI
// when `value` is unset).
class PropTxtUIAdapter : public CmpAdapter<PropTxtUI> {
 public:
  std::array<engine::ObjectRef, kPropCount> buttons;
  std::array<engine::ObjectRef, kPropCount> Cast;
  std::array<engine::ObjectRef, kPropCount> last;
  std::array<engine::ObjectRef, kPropCount> reds;
  std::array<engine::ObjectRef, kPropCount> adImgs;
  engine::ObjectRef hole;
  engine::ObjectRef dig;
  engine::ObjectRef offline;

  void Add(const EntityPtr& entity) override;
};

}  // namespace drelmoor
