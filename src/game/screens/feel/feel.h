#pragma once
// The feel of the game: what only shows and never changes a rule, a figure or the progress (the
// running total of a run, the balance counting up with flying coins, the purchase pop, the
// first-run callouts). All of it is switched by the setting "ui.hints", on by default.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "framework/cmp_adapter.h"
#include "framework/component.h"

namespace drelmoor {

// The setting that switches the feel on (true when absent).
inline constexpr const char* kFeelSetting = "ui.hints";
bool FeelOn();

// The gold of this run's labels that have landed (a component of global entity 0): every label
// adds its amount when its flight ends; the start button sets it back to 0.
struct RunTotal : IComponent {
  int gold = 0;
};
class RunTotalAdapter : public CmpAdapter<RunTotal> {};

// What the feel shows at the moment (a component of global entity 0, written by the feel's
// behaviours and read by the state dump): the balance as the gold label shows it, whether it is
// counting, the coins in flight and the callout on screen ("" for none).
struct FeelShown : IComponent {
  int balance = 0;
  bool counting = false;
  int coins = 0;
  std::string callout;
};
class FeelShownAdapter : public CmpAdapter<FeelShown> {};

// Where `o` shows in the world: the centre of its rectangle for an interface object (whose
// position is its pivot, often an edge), else its position.
engine::Vec3 CentreOf(const engine::GameObject& o);

// Smooth motion of the feel: 0 to 1 over t from 0 to 1, fast at first, settling at the end.
inline float EaseOut(float t) {
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return 1 - (1 - t) * (1 - t);
}

}  // namespace drelmoor
