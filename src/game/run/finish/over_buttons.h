#pragma once
// The finish panel's two buttons. "overNormal" books the run's gold and moves on; "overDouble"
// plays a rewarded advert and, when it rewards, multiplies the gold by the panel's rate first.
// The game's start-up binds them (Bind).

namespace drelmoor {

class World;
struct GObjectRef;

struct OverButtons {
  // "overNormal": books the pending gold, checks the free-upgrade offer, then opens the
  // map-unlocked screen after an unlock, or starts the next run.
  static void Continue(World& world);
  // The gold the last finished run booked (what Continue found pending), for the state dump.
  static inline int lastGold = 0;
  // "overDouble": asks for a rewarded advert whose reward runs OnReward. Without an advert
  // nothing happens and the panel stays.
  static void Multiply(World& world);
  // The advert's answer: earned (true) multiplies the pending gold by the panel's rate and runs
  // Continue; not earned leaves the gold and the panel as they are.
  static void OnReward(World& world, bool rewarded);
  // `gold` times `rate`, held at the ends of the int range instead of wrapping over.
  static int Multiplied(int gold, int rate);

  // Binds the click of the buttons "overNormal" and "overDouble" of `refs` to Continue and
  // Multiply on `world`, which must outlive the buttons. A missing button is skipped.
  static void Bind(World& world, const GObjectRef& refs);
};

}  // namespace drelmoor
