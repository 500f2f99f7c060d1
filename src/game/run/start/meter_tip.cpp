/*
 * Fills MeterTip from the scene objects and shows or hides its label by scaling it.
 */
#include "game/run/start/meter_tip.h"

#include <memory>

#include "game/screens/hud/behaviour_on.h"
#include "toolkit/scene/scene_scale_to.h"

namespace drelmoor {

void MeterTip::active(bool v) const {
  engine::Text* label = meterTip.get();
  if (!label) return;
  engine::GameObject* o = label->gameObject();
  o->SetActive(true);
  // Only the SceneScaleTo changes the scale; a label without one is activated and keeps the scale
  // it has.
  if (auto* pop = o->GetComponent<SceneScaleTo>()) {
    const float s = v ? 1.0f : 0.0f;
    pop->To({s, s, 1});
  }
}

void MeterTipAdapter::Add(const EntityPtr& entity) {
  if (!value) value = std::make_shared<MeterTip>();
  MeterTip& tip = *value;
  if (meterTip) tip.meterTip = BehaviourOn<engine::Text>(meterTip);
  if (startBtn) tip.startBtn = BehaviourOn<BtnOnTap>(startBtn);
  CmpAdapter<MeterTip>::Add(entity);
}

}  // namespace drelmoor
