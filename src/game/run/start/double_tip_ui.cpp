/*
 * Draws the gathered energy as a bar and a percentage; the two are updated independently, so a
 * missing label does not stop the bar.
 */
#include "game/run/start/double_tip_ui.h"

#include <memory>
#include <string>

#include "game/screens/hud/behaviour_on.h"
#include "toolkit/helpers/math_helper.h"

namespace drelmoor {

void DoubleTipUI::active(bool v) const {
  if (engine::GameObject* o = parent.get()) o->SetActive(v);
}

void DoubleTipUI::value(float v) const {
  engine::RectTransform* fill = fg.get();
  // Both transforms are needed, as the width is a share of the background's: 0.25 over a
  // background 200 wide makes the fill 50 wide and the label 25%.
  if (engine::RectTransform* back = bg.get(); fill && back)
    fill->SetSize({v * back->rect().w, fill->size().y});
  if (engine::Text* label = txt.get())
    label->text = std::to_string(MathHelper::ToInt(v * 100)) + "%";
}

void DoubleTipUIAdapter::Add(const EntityPtr& entity) {
  if (!value) value = std::make_shared<DoubleTipUI>();
  DoubleTipUI& ui = *value;
  if (parent) ui.parent = parent;
  if (bg) ui.bg = BehaviourOn<engine::RectTransform>(bg);
  if (fg) ui.fg = BehaviourOn<engine::RectTransform>(fg);
  if (txt) ui.txt = BehaviourOn<engine::Text>(txt);
  CmpAdapter<DoubleTipUI>::Add(entity);
}

}  // namespace drelmoor
