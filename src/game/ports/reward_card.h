#pragma once
// How the game reaches the card rewards: one component on global entity 0, added by its scene
// adapter. The finish screen and the collection book start a bonus attempt through `Show()`; the
// start screen and the run shows or hides the entry button through `active(...)`. With the
// service switched off both callbacks stay empty and nothing happens.

#include <functional>

#include "framework/component.h"

namespace drelmoor {

struct RewardCard : IComponent {
  // Starts a bonus attempt.
  std::function<void()> action;
  // Shows (true) or hides the entry button on the game's side.
  std::function<void(bool)> ActiveAction;

  void Show() {
    if (action) action();
  }
  void active(bool value) {
    if (ActiveAction) ActiveAction(value);
  }
};

}  // namespace drelmoor
