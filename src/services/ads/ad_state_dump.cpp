/*
 * Reports the advert counts and rewarded-video readiness as one provider of the app's state dump.
 */
#include "services/ads/ad_state_dump.h"

#include "engine/app/app.h"
#include "framework/runner.h"
#include "framework/world.h"
#include "game/ports/ad_components.h"
#include "services/ads/ad_service_registry.h"

namespace drelmoor {

void WriteAdState(nlohmann::json& state) {
  bool ready = false;
  // The component on global entity 0 answers first, then the service. Reading `service` instead of
  // calling Current() keeps a dump from creating one; with neither, the value stays false.
  const EntityPtr g = Runner::world ? Runner::world->GetGlobal(0) : nullptr;
  if (auto ad = g ? g->Get<RewardAd>() : nullptr)
    ready = ad->isReady();
  else if (AdServices::service)
    ready = AdServices::service->isRewardedVideoAvailable();
  state["ads"] = {{"interstitialsShown", AdServices::counts.interstitialsShown},
                  {"rewardedShown", AdServices::counts.rewardedShown},
                  {"rewardedReady", ready}};
}

void RegisterAdState() {
  static const bool registered = [] {
    engine::App::AddStateProvider(WriteAdState);
    return true;
  }();
  (void)registered;
}

}  // namespace drelmoor
