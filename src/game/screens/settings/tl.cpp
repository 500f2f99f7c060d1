/*
 * Runs a two-state switch that changes in two ways: RunStatic places the knob and the decoration
 * at once, while Flip, run by a press, glides the knob and pops the decoration in. Both look up
 * the parts first, so neither relies on Awake having run, and both call onChange last, after the
 * state and the track are updated.
 */
#include "game/screens/settings/tl.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "toolkit/scene/scene_scale_to.h"

namespace drelmoor {
namespace {

float Width(const engine::GameObject* o) {
  const engine::RectTransform* rt = o ? engine::RectTransform::Of(o) : nullptr;
  return rt ? rt->size().x : 0;
}

engine::Vec3 Negated(engine::Vec3 v) {
  return {-v.x, -v.y, -v.z};
}

}  // namespace

void TL::_Init() {
  // A set bg marks the look-up as done; until then each call tries again.
  if (bg) return;
  engine::GameObject* self = gameObject();
  if (!self || self->childCount() < 3) return;
  bg = self->GetChild(0)->GetComponent<engine::Image>();
  bg1 = self->GetChild(1);
  engine::GameObject* knob = self->GetChild(2);
  movable = knob->GetComponent<SceneMoveTo>();
  if (SceneMoveTo* glide = movable.get()) {
    glide->useLocal = true;
    glide->speed = kKnobSpeed;
  }
  // Half the difference in widths: a switch 120 wide with a knob 40 wide puts the knob at 40 when
  // on and -40 when off.
  dest = {(Width(self) - Width(knob)) * 0.5f, 0, 0};
}

void TL::Awake() {
  _Init();
  // Keeps a repeated Awake from adding a second listener, which would flip the state twice per
  // press.
  if (bound_) return;
  if (auto* button = gameObject()->GetComponent<engine::Button>()) {
    bound_ = true;
    engine::Ref<TL> self = this;
    button->onClick.AddListener([self] {
      if (TL* tl = self.get()) tl->Flip();
    });
  }
}

void TL::ShowTrack() {
  if (engine::Image* track = bg.get(); track && engine::Engine::Exists())
    track->sprite =
        engine::Engine::Get().resources().LoadSprite(basicPath + (_isOn ? "bg_on" : "bg_off"));
}

void TL::RunStatic(bool value) {
  _isOn = value;
  _Init();
  ShowTrack();
  if (engine::GameObject* mark = bg1.get()) mark->SetActive(!value);
  if (SceneMoveTo* glide = movable.get())
    if (engine::GameObject* knob = glide->gameObject())
      knob->localPosition(value ? dest : Negated(dest));
  if (onChange) onChange(value);
}

void TL::Flip() {
  _isOn = !_isOn;
  _Init();
  if (SceneMoveTo* glide = movable.get()) glide->To(_isOn ? dest : Negated(dest));
  ShowTrack();
  if (engine::GameObject* mark = bg1.get()) {
    if (_isOn) {
      mark->SetActive(false);
    } else {
      mark->SetActive(true);
      // Zeroed first, so the decoration grows from nothing each time.
      mark->localScale({0, 0, 1});
      if (auto* pop = mark->GetComponent<SceneScaleTo>()) pop->To({1, 1, 1});
    }
  }
  if (onChange) onChange(_isOn);
}

}  // namespace drelmoor
