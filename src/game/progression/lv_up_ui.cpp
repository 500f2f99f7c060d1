/*
 * Resolves the scene objects set on the adapter to the text, image and button references that the
 * map-unlocked screen works with.
 */
#include "game/progression/lv_up_ui.h"

#include "game/screens/hud/behaviour_on.h"

namespace drelmoor {

void LvUpUIAdp::Add(const EntityPtr& entity) {
  if (!value) value = std::make_shared<LvUpUI>();
  LvUpUI& ui = *value;
  if (idTxt) ui.idTxt = BehaviourOn<engine::Text>(idTxt);
  if (bg) ui.bg = BehaviourOn<engine::Image>(bg);
  if (nameTxt) ui.nameTxt = BehaviourOn<engine::Text>(nameTxt);
  if (maxmeterTxt) ui.maxmeterTxt = BehaviourOn<engine::Text>(maxmeterTxt);
  if (revTxt) ui.revTxt = BehaviourOn<engine::Text>(revTxt);
  if (continueBtn) ui.continueBtn = BehaviourOn<engine::Button>(continueBtn);
  if (parent) ui.parent = parent;
  // Comes last, when `value` is sure to exist and its references are filled.
  CmpAdapter<LvUpUI>::Add(entity);
}

}  // namespace drelmoor
