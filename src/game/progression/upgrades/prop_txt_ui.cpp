/*
 * Resolves the scene objects of the upgrade buttons to the references the start screen works with,
 * and finds the effect label of an upgrade by its id.
 */
#include "game/progression/upgrades/prop_txt_ui.h"

#include "game/screens/hud/behaviour_on.h"

namespace drelmoor {

engine::Ref<engine::Text> PropTxtUI::effect(int id) const {
  switch (id) {
    case PropId::holeDeep:
      return hole;
    case PropId::dig:
      return dig;
    case PropId::offline:
      return offline;
    default:
      // An empty reference lets the caller treat an unknown id like a label that is not set.
      return {};
  }
}

void PropTxtUIAdapter::Add(const EntityPtr& entity) {
  // A `value` set beforehand is kept, and only the entries with a scene object are overwritten.
  if (!value) value = std::make_shared<PropTxtUI>();
  PropTxtUI& ui = *value;
  for (int i = 0; i < kPropCount; ++i) {
    if (buttons[i]) ui.buttons[i] = BehaviourOn<engine::Button>(buttons[i]);
    if (Cast[i]) ui.Cast[i] = BehaviourOn<engine::Text>(Cast[i]);
    if (last[i]) ui.last[i] = BehaviourOn<engine::Text>(last[i]);
    if (reds[i]) ui.reds[i] = reds[i];
    if (adImgs[i]) ui.adImgs[i] = adImgs[i];
  }
  if (hole) ui.hole = BehaviourOn<engine::Text>(hole);
  if (dig) ui.dig = BehaviourOn<engine::Text>(dig);
  if (offline) ui.offline = BehaviourOn<engine::Text>(offline);
  CmpAdapter<PropTxtUI>::Add(entity);
}

}  // namespace drelmoor
