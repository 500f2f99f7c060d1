/*
 * Keeps the list of toggles that exclude each other. Switching others off goes back through
 * Toggle::isOn, which asks AllowsOff here for each one.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (!toggle) return;
  for (const auto& t : toggles_)
    if (t.get() == toggle) return;
  toggles_.emplace_back(toggle);
}

// Also drops entries whose toggle no longer resolves, so dead references do not pile up.
void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t.get() || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
  // Copies: a listener may change the group.
  const std::vector<Ref<Toggle>> others = toggles_;
  for (const auto& ref : others) {
    Toggle* t = ref.get();
    if (t && t != toggle && t->isOn()) t->isOn(false);
  }
}

// Without allowSwitchOff, a toggle that is the only one on must stay on; with two on, either may
// go off.
bool ToggleGroup::AllowsOff(const Toggle* toggle) const {
  if (allowSwitchOff) return true;
  return std::any_of(toggles_.begin(), toggles_.end(), [toggle](const Ref<Toggle>& t) {
    return t.get() && t.get() != toggle && t->isOn();
  });
}

}  // namespace engine
