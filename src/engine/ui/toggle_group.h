#pragma once
// Toggles that exclude each other: when one of the group's toggles is switched on, every other
// one that is on is switched off first (each notifying its listeners), then the one switched on
// notifies its own. With `allowSwitchOff` a toggle may be switched off leaving none on.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff = true;

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Switches every other registered toggle off, notifying each.
  void NotifyToggleOn(Toggle* toggle);
  // Whether `toggle`, on, may be switched off.
  bool AllowsOff(const Toggle* toggle) const;

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
