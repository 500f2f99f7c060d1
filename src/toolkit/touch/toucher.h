#pragma once
// The touch state the game reads, on global entity 0: handlers for the start, movement and end
// of a touch of the primary pointer, and where that pointer is. TouchSystem fills it.

#include <functional>

#include "engine/core/math.h"
#include "framework/component.h"

namespace drelmoor {

struct Toucher : IComponent {
  using Handler = std::function<void(engine::Vec2)>;

  // When false no handler is called; the pointer is still tracked.
  bool Enable = true;
  // Each receives the pointer's current position in logical screen pixels (origin bottom left,
  // x to the right).
  Handler onStart;  // the pointer went down
  Handler onMove;   // the pointer moved while down
  Handler onEnd;    // the pointer went up
  // Pointer position at the last poll, in logical screen pixels.
  engine::Vec2 touchPos{};
  // The pointer is down.
  bool isTouched = false;

  // Empties the three handlers, before a new set is installed.
  void ClearEvent() {
    onMove = nullptr;
    onEnd = nullptr;
    onStart = nullptr;
  }
};

}  // namespace drelmoor
