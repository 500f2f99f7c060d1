#pragma once
// An engine with the advert panel the house service plays on ("adPanel" with its countdown and
// close button), a world as the game's runner holds it (global entity 0 with the dig site's
// Toucher), and frames by the engine clock.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/runner.h"
#include "framework/world.h"
#include "services/ads/ad_service_registry.h"
#include "services/ads/house_ads.h"
#include "support/world_fixture.h"
#include "toolkit/touch/toucher.h"

namespace drelmoor {

// The scene's advert panel, as the house service looks it up by name.
struct AdvertPanel {
  engine::GameObject* panel = nullptr;
  engine::Button* body = nullptr;
  engine::Text* countdown = nullptr;
  engine::GameObject* closeObj = nullptr;
  engine::Button* close = nullptr;

  static AdvertPanel Build() {
    AdvertPanel p;
    p.panel = engine::GameObject::Create("adPanel");
    p.body = p.panel->AddComponent<engine::Button>();
    p.countdown = engine::GameObject::Create("adCountdown", p.panel)->AddComponent<engine::Text>();
    p.closeObj = engine::GameObject::Create("adClose", p.panel);
    p.close = p.closeObj->AddComponent<engine::Button>();
    p.panel->SetActive(false);
    return p;
  }
  bool shown() const { return panel->activeSelf(); }
};

// Quick adverts for tests: ready one second after a load, a three-second video.
inline HouseAds::Config QuickAds() {
  using Mode = HouseAds::Readiness::Mode;
  HouseAds::Config c;
  c.interstitial = {Mode::AfterLoad, 1};
  c.interstitialCloseSeconds = 2;
  c.rewarded = {Mode::AfterLoad, 1};
  c.rewardedSeconds = 3;
  c.rewardAmount = 10;
  return c;
}

// Runs frames of `e` until its clock has moved on by `seconds` and half a frame more, so what
// is due at exactly that time has run.
inline void WaitOn(engine::Engine& e, double seconds, float tick = 0.05f) {
  const double until = e.time() + seconds + tick / 2;
  while (e.time() < until) e.Step(tick);
}

class AdsFixture : public testing::WorldFixture {
 protected:
  static constexpr const char* kKey = "3f9c0d72";
  using Mode = HouseAds::Readiness::Mode;

  AdsFixture() {
    AdServices::Reset();
    ShareWorld();
    toucher = g->Add<Toucher>();
  }
  ~AdsFixture() override { AdServices::Reset(); }

  // A started house service in AdServices; with `record` its callbacks go to `events`.
  std::shared_ptr<HouseAds> Start(const HouseAds::Config& config, bool record = true) {
    ads = HouseAds::Create(config);
    AdServices::service = ads;
    if (record) Record();
    ads->setClientSideCallbacks(true);
    ads->init(kKey);
    return ads;
  }
  void Record() {
    InterstitialCallbacks i;
    i.onReady = [this] { events.push_back("i.ready"); };
    i.onLoadFailed = [this](int code, const std::string&) {
      events.push_back("i.loadFailed " + std::to_string(code));
    };
    i.onShowFailed = [this](int code, const std::string&) {
      events.push_back("i.showFailed " + std::to_string(code));
    };
    i.onOpened = [this] { events.push_back("i.opened"); };
    i.onClosed = [this] { events.push_back("i.closed"); };
    i.onClicked = [this] { events.push_back("i.clicked"); };
    ads->subscribe(std::move(i));
    RewardedCallbacks r;
    r.onAvailabilityChanged = [this](bool a) {
      events.push_back(std::string("r.available ") + (a ? "yes" : "no"));
    };
    r.onOpened = [this] { events.push_back("r.opened"); };
    r.onEnded = [this] { events.push_back("r.ended"); };
    r.onRewarded = [this](const std::string& placement, int amount) {
      events.push_back("r.rewarded " + placement + " " + std::to_string(amount));
    };
    r.onClosed = [this] { events.push_back("r.closed"); };
    r.onShowFailed = [this](int code, const std::string&) {
      events.push_back("r.showFailed " + std::to_string(code));
    };
    r.onClicked = [this](const std::string& placement) {
      events.push_back("r.clicked " + placement);
    };
    ads->subscribe(std::move(r));
  }

  void Wait(double seconds) { WaitOn(e, seconds); }
  // The events since the last call.
  std::vector<std::string> Heard() {
    std::vector<std::string> out;
    out.swap(events);
    return out;
  }

  AdvertPanel ad = AdvertPanel::Build();
  std::shared_ptr<Toucher> toucher;
  std::shared_ptr<HouseAds> ads;
  std::vector<std::string> events;
};

}  // namespace drelmoor
