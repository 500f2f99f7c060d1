#pragma once
// The staged run start after the press of the start button: the grade bubble pops up, the
// energy bar comes in and fills by the band's share, a full bar makes the run a double-earnings
// run, the percentage pops, the bar rises away, and the opening hole is dug while the drill runs
// down (RunAnimate). Each stage starts from the end of the one before (tweens and the energy
// fill); a stage whose scene objects are missing is skipped, so the run always goes on.

#include "framework/entity.h"

namespace drelmoor {

class World;

struct EnergySequence {
  // Seconds: the bubble's pop in and out, the bar's pop in, each half of the percentage's pulse
  // and the bar's rise.
  static constexpr float kBubbleTime = 0.3f;
  static constexpr float kBarInTime = 0.5f;
  static constexpr float kPulseTime = 0.3f;
  static constexpr float kBarOutTime = 0.5f;
  // How far the bar rises as it leaves, in its canvas's units.
  static constexpr float kBarRise = 10;
  // The percentage's pulse: from, up to, back to.
  static constexpr float kPulseFrom = 0.7f;
  static constexpr float kPulseTop = 1.3f;
  // The vibration as the hole is dug, in milliseconds.
  static constexpr int kDigVibration = 500;

  // Starts the sequence for meter band `band` on global entity 0 (`global`).
  static void Start(World& world, const EntityPtr& global, int band);
};

}  // namespace drelmoor
