#pragma once
// The scene adapters of the two advert components (both on global entity 0's object). When the
// scene is bound, each subscribes the game's reactions to its kind of advert callbacks, gives its
// component the advert service and adds it; the interstitial adapter also asks for the first
// interstitial.

#include "framework/cmp_adapter.h"
#include "game/ports/ad_components.h"

namespace drelmoor {

// Interstitial callbacks: a closed one runs `onNormalClosed`, then `onClosed(Closed)`, then
// loads the next; a rewarded one runs `onClosed(Rewarded)`; a click is reported to the
// attribution service; everything is logged.
class InterstitialAdAdapter : public CmpAdapter<InterstitialAd> {
 public:
  void Add(const EntityPtr& entity) override;
};

// Rewarded-video callbacks: a reward runs `onClose(amount > 0)`, a close `onNormalClosed`, a
// click is reported to the attribution service; the others do nothing.
class RewardAdAdapter : public CmpAdapter<RewardAd> {
 public:
  void Add(const EntityPtr& entity) override;
};

}  // namespace drelmoor
