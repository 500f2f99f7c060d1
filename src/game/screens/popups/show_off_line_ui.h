#pragma once
// The offline earnings popup: it greets a returning player with the gold earned away and offers
// to take it, or three times as much for a rewarded video. It is modal: touches on the dig site
// wait until 200 ms after the claim. However often it has been shown, each press pays once.

#include <functional>
#include <memory>

#include "framework/filter.h"
#include "framework/system.h"
#include "game/progression/gold.h"
#include "game/screens/popups/off_line_tip_ui.h"
#include "game/setup/offline/offline.h"
#include "toolkit/touch/toucher.h"

namespace drelmoor {

class ShowOffLineUI : public CommondSystem {
 public:
  struct GF : IFilteGlobal<Offline, Gold, OffLineTipUI, Toucher> {};
  using Filters = FilterSet<GF>;
  void Execute() override;

  // The plain amount.
  void Normal();
  // The tripled amount, once a video has been watched to its reward.
  void Double();
  // The claim of `v` gold: the saved moment of leaving goes, the gold is booked and saved, the
  // popup hides and the dig site takes touches again 200 ms later. A claim of a showing already
  // paid does nothing.
  void onclick(int v);

  // Three times `total`, held at the largest amount.
  static int Tripled(int total);
  // Seconds from the claim until touches reach the dig site again.
  static constexpr double kTouchPause = 0.2;

 private:
  void ClaimTripled();
  // `press` of this showing, for a button or the advert's reward: it holds the world, global
  // entity 0 weakly (the reward handler lives on it) and this showing's paid flag.
  std::function<void()> Bound(void (ShowOffLineUI::*press)()) const;
  // Set once this showing has paid; shared by what its buttons and the advert hold.
  std::shared_ptr<bool> paid_ = std::make_shared<bool>(false);
};

}  // namespace drelmoor
