#pragma once
// Desktop habits (a scene behaviour on the runner): the left and right arrow keys dig like a tap
// on that half of the screen, space presses the start button while the start screen waits, and
// Escape (the Back key) closes the popup on top, if it has a close button.

#include <span>
#include <string_view>

#include "engine/core/behaviour.h"

namespace drelmoor {

class DesktopKeys : public engine::Behaviour {
 public:
  void Update(float dt) override;

  // A popup and the button that closes it.
  struct Closable {
    std::string_view panel;
    std::string_view close;
  };
  // The closable popups, topmost first.
  static std::span<const Closable> Closables();
};

}  // namespace drelmoor
