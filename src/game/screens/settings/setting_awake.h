#pragma once
// The settings panel's one-time set-up: the gear opens it (touches on the dig site wait while it
// shows), its close buttons close it, and the three switches are restored from their saved
// values (on when never saved) and save every change: effects muted refuse new effects, music
// off stops the music at once, vibration off makes no vibration.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/screens/settings/setting_ui.h"

namespace drelmoor {

class SettingAwake : public AwakeSystem {
 public:
  struct GF : IFilteGlobal<SettingUI> {};
  using Filters = FilterSet<GF>;
  void Execute() override;
};

}  // namespace drelmoor
