/*
 * Ties the advert service to the scene: Awake settles the key and registers the state dump, Start
 * initialises the service, and pauses are passed on.
 */
#include "services/ads/my_app_start.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/settings.h"
#include "services/ads/ad_service_registry.h"
#include "services/ads/ad_state_dump.h"

namespace drelmoor {

void MyAppStart::Awake() {
  if (appKey.empty()) appKey = engine::Engine::Get().settings().GetString("ads.appKey");
  RegisterAdState();
}

void MyAppStart::Start() {
  const auto service = AdServices::Current();
  engine::Log("adverts: starting the advert service");
  // Set before init, so the reward setting is in place before any load starts.
  service->setClientSideCallbacks(true);
  engine::Log("adverts: client-side reward callbacks on; initialising");
  service->init(appKey);
}

void MyAppStart::OnApplicationPause(bool paused) {
  engine::Log(paused ? "adverts: application paused" : "adverts: application resumed");
  // Current() makes the service if a pause arrives before Start.
  AdServices::Current()->onApplicationPause(paused);
}

}  // namespace drelmoor
