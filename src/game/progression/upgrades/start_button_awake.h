#pragma once
// The upgrade buttons' start-up and their presses: a paid level, or a free level through a
// rewarded advert while the upgrade's free-upgrade offer is pending; and the rule that moves a
// pending offer to the dig upgrade when the interstitial counters add up.

#include <memory>

#include "framework/filter.h"
#include "framework/gobject_ref.h"
#include "framework/system.h"

namespace drelmoor {

class World;

// Binds button i of PropTxtUI to AddProp(i) and sets InterstitialLimit.onSum to SumRule (each
// when global entity 0 carries them). The buttons keep this system, and with it `passCount`, for
// the game's life.
class StartButtonAwake : public AwakeSystem, public std::enable_shared_from_this<StartButtonAwake> {
 public:
  struct fg : IFilteGlobal<GObjectRef> {};
  using Filters = FilterSet<fg>;
  void Execute() override;

  // Free-upgrade presses in a row that found no advert to play.
  int passCount = 0;

  // The press of upgrade `id`'s button. With its offer pending: plays a rewarded advert whose
  // reward grants the free level (FreeLevel); without an advert the first three such presses
  // withdraw the offer one press each and later ones do nothing. Otherwise a paid level: the
  // price leaves the balance, the level rises, the upgrade values are recomputed and saved, and
  // the press counts towards a new offer or, while one is pending, towards an interstitial. A
  // paid press the balance does not cover, or at the top level, buys nothing.
  void AddProp(World& world, int id);
  // The rewarded advert's reward for upgrade `id` (whatever its flag says): one level for free,
  // never past the upgrade's top level (at the top the level stays where it is). The offer, the
  // unavailable-advert count and the interstitial purchase counter start again from 0; the
  // values are recomputed and saved.
  void FreeLevel(World& world, int id);

  // Moves the pending offer to the dig upgrade: every counter equal to 5 becomes 0, then the dig
  // upgrade's becomes 5.
  static void SumRule(World& world);
  // The upgrade's effect label pops (a short grow and settle).
  static void ShowEffect(World& world, int id);

  // Length of the vibration of a paid level, in milliseconds.
  static constexpr int kVibrateMs = 50;
  // The counter value that marks a pending offer.
  static constexpr int kOffer = 5;
  // Free-upgrade presses without an advert that withdraw the offer; later ones do nothing.
  static constexpr int kWithdrawals = 3;
  // Paid levels during a pending offer after which an interstitial is asked for.
  static constexpr int kPurchasesPerInterstitial = 5;
};

}  // namespace drelmoor
