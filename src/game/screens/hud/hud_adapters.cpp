// The HUD's scene adapters: each turns the objects set on it into its component's fields.

#include <memory>

#include "game/screens/hud/auto_dig_ui.h"
#include "game/screens/hud/behaviour_on.h"
#include "game/screens/hud/bit_ui.h"
#include "game/screens/hud/depth_ui.h"
#include "game/screens/hud/dig_info_ui.h"
#include "game/screens/hud/energy_ui.h"

namespace drelmoor {

// Creates the component if none was given, overlays the objects that are set, and calls the base
// Add last, once the fields are filled. The fields are written through a reference, so a given
// `value` is itself changed. An object that is set but lacks the wanted behaviour still overwrites
// its field, with an empty handle.
void DepthUIAdapter::Add(const EntityPtr& entity) {
  if (!value) value = std::make_shared<DepthUI>();
  DepthUI& ui = *value;
  if (movedTxt) ui.movedTxt = BehaviourOn<engine::Text>(movedTxt);
  if (moved) ui.moved = moved;
  if (finalTxt) ui.finalTxt = BehaviourOn<engine::Text>(finalTxt);
  if (bestTxt) ui.bestTxt = BehaviourOn<engine::Text>(bestTxt);
  if (best) ui.best = best;
  CmpAdapter<DepthUI>::Add(entity);
}

void EnergyUIAdp::Add(const EntityPtr& entity) {
  if (!value) value = std::make_shared<EnergyUI>();
  EnergyUI& ui = *value;
  if (parent) ui.parent = parent;
  if (precent) ui.precent = BehaviourOn<engine::Text>(precent);
  if (fornt) ui.fornt = BehaviourOn<engine::Image>(fornt);
  CmpAdapter<EnergyUI>::Add(entity);
}

// The bit is kept as its animator, and BitUI::activeLight reaches the light through that
// animator's object; with an empty handle it does nothing.
void BitUIAdapter::Add(const EntityPtr& entity) {
  if (!value) value = std::make_shared<BitUI>();
  BitUI& ui = *value;
  if (bit) ui.bit = BehaviourOn<engine::Animator>(bit);
  if (stretching) ui.stretching = stretching;
  CmpAdapter<BitUI>::Add(entity);
}

// `space` is not touched here, so a newly made component keeps the default gap of 13.5.
void DigInfoUIAdapter::Add(const EntityPtr& entity) {
  if (!value) value = std::make_shared<DigInfoUI>();
  DigInfoUI& ui = *value;
  if (txt) ui.txt = BehaviourOn<engine::RectTransform>(txt);
  if (img) ui.img = BehaviourOn<engine::RectTransform>(img);
  CmpAdapter<DigInfoUI>::Add(entity);
}

// `bg` and `video` are stored as plain object references, since they are only switched on and off.
void AutoDigUIAdapter::Add(const EntityPtr& entity) {
  if (!value) value = std::make_shared<AutoDigUI>();
  AutoDigUI& ui = *value;
  if (limitTxt) ui.limitTxt = BehaviourOn<engine::Text>(limitTxt);
  if (autoDigBtn) ui.autoDigBtn = BehaviourOn<engine::Button>(autoDigBtn);
  if (bg) ui.bg = bg;
  if (video) ui.video = video;
  CmpAdapter<AutoDigUI>::Add(entity);
}

}  // namespace drelmoor
