/*
 * Makes the house-advert service on the first Current() call that finds none in place; later calls
 * share it until Reset.
 */
#include "services/ads/ad_service_registry.h"

#include "engine/core/engine.h"
#include "engine/platform/settings.h"
#include "services/ads/house_ads.h"

namespace drelmoor {

std::shared_ptr<IAdService> AdServices::Current() {
  if (!service) {
    // Without a live engine there are no settings to read, so the built-in defaults apply.
    const HouseAds::Config config =
        engine::Engine::Exists() ? HouseAds::Config::FromSettings(engine::Engine::Get().settings())
                                 : HouseAds::Config{};
    service = HouseAds::Create(config);
  }
  return service;
}

void AdServices::Reset() {
  service.reset();
  counts = {};
}

}  // namespace drelmoor
