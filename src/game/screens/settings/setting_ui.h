#pragma once
// The settings panel on global entity 0: the gear button that opens it, the buttons that close
// it and its three switches (music, sound effects, vibration), all on until switched off and
// saved at each change.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "framework/cmp_adapter.h"
#include "framework/component.h"
#include "game/screens/settings/tl.h"

namespace drelmoor {

struct SettingUI : IComponent {
  // The panel's root.
  engine::ObjectRef parent;
  engine::Ref<TL> music;
  engine::Ref<TL> effect;
  engine::Ref<TL> vib;
  engine::Ref<engine::Button> open;
  std::vector<engine::Ref<engine::Button>> closes;

  // Shows or hides the panel.
  void active(bool value) {
    if (engine::GameObject* root = parent.get()) root->SetActive(value);
  }
};

// The scene sets the parts on `value`.
class SettingUIAdapter : public CmpAdapter<SettingUI> {};

}  // namespace drelmoor
