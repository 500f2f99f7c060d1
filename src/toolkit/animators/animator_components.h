#pragma once
// Single animated values, each advanced by its own per-frame system. Times are seconds, speeds
// units per second. The systems only change these values; other systems show them.

#include <functional>

#include "engine/core/math.h"
#include "framework/component.h"

namespace drelmoor {

// An opacity, normally 0 to 1; nothing clamps it.
struct Alpha : IComponent {
  float value = 0;
};

// One-shot: raises Alpha until it reaches `dest`, then runs `action` and leaves the entity.
struct FadeIn : IComponent {
  float speed = 1;  // opacity gained per second
  float dest = 1;   // opacity at which the fade ends
  std::function<void()> action;
};

// One-shot: lowers Alpha until it reaches 0, then runs `action` and leaves the entity.
struct FadeOut : IComponent {
  float speed = 1;  // opacity lost per second
  std::function<void()> action;
};

// A free-running clock. Readers compare `add` with `time` (CountDownRemove, game systems).
struct TimeCount : IComponent {
  float add = 0;    // accumulated time
  float time = 1;   // when readers treat the count as run out
  float speed = 1;  // rate at which `add` grows
};

// Drains a pending amount `add` into the shown `value` at `speed` per second, then runs `over`
// once. Reusable: add more to `add` at any time.
struct AnimAddedValue : IComponent {
  float add = 0;    // amount still to move into value
  float value = 0;  // the shown value
  float speed = 1;  // amount moved per second
  int dir = 1;      // +1 counts value up, -1 counts it down
  std::function<void()> over;

  // Zeroes the pending and the shown amount; speed, dir and over stay.
  void Reset() {
    add = 0;
    value = 0;
  }
};

// A random shake of Position around `orgion`. Set `isRun` to start one; the component stays.
struct CountShake : IComponent {
  bool isRun = false;
  int count = -1;         // shake frames left; -1: not chosen yet
  engine::Vec3 orgion{};  // the rest position
  engine::Vec2i range{};  // shake frames from x to y - 1; (0, 0): 5 to 13
  float radio = 0.2f;     // largest offset of a shake frame
};

// A sine oscillator: `value` = sin(angle), the phase advancing 3.5 radians per second.
struct LoopValue : IComponent {
  float value = 0;  // -1 to 1
  float angle = 0;  // phase in radians
};

// A grow-and-shrink pulse of Scale. Set `isRun` to grow to maxScale; it then falls back to
// minScale at the same speed and holds it.
struct ObjScale : IComponent {
  bool isRun = false;
  float minScale = 1;
  float maxScale = 1.1f;
  float speed = 2;  // scale change per second
};

// One-shot pop-in: from startScale up to 1.2 * adjust and back to 1 * adjust, then `action`.
struct ScaleAnim : IComponent {
  engine::Vec3 startScale{};
  float adjust = 1;  // factor on both pop targets
  std::function<void()> action;
};

}  // namespace drelmoor
