#pragma once
// Global entity 0 of a fresh map 0 with everything the upgrades read: the tables, the effects,
// the saved rows of every map (the current map's rows bound to the counters, as the start
// screen binds them), the advert components on a scripted advert service, and the three
// upgrade buttons with their labels. Vibrations, gold events and analytics events are
// recorded.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/digsite/dig_count.h"
#include "game/digsite/first_digging.h"
#include "game/ports/ad_components.h"
#include "game/ports/analytic.h"
#include "game/progression/caculate_cast.h"
#include "game/progression/init_prop_values.h"
#include "game/progression/log_gold.h"
#include "game/progression/upgrades/prop_txt_ui.h"
#include "game/screens/sound/vibrator.h"
#include "game/setup/offline/offline.h"
#include "game/setup/tables/map_config.h"
#include "game/setup/tables/prop_config.h"
#include "support/economy_fixture.h"

namespace drelmoor::testing {

// An advert service whose rewarded video is available on demand and whose interstitial is
// always ready; it counts what it was asked to show.
class ScriptedAds : public IAdService {
 public:
  bool videoAvailable = false;
  int videosShown = 0;
  int interstitialsShown = 0;

  void setClientSideCallbacks(bool) override {}
  void init(const std::string&) override {}
  void onApplicationPause(bool) override {}
  void loadInterstitial() override {}
  bool isInterstitialReady() override { return true; }
  void showInterstitial() override { ++interstitialsShown; }
  bool isRewardedVideoAvailable() override { return videoAvailable; }
  void showRewardedVideo() override { ++videosShown; }
  void subscribe(InterstitialCallbacks) override {}
  void subscribe(RewardedCallbacks) override {}
};

// Records the analytics events as "name" or "name param=value".
class RecordingAnalytics : public IAnalyticsService {
 public:
  std::vector<std::string> events;

  void CheckAndFixDependencies(std::function<void(DependencyStatus)>) override {}
  void InitDefaultApp() override {}
  void SetAnalyticsCollectionEnabled(bool) override {}
  void SetUserProperty(const std::string&, const std::string&) override {}
  void SetSessionTimeoutDuration(std::chrono::seconds) override {}
  void LogEvent(const std::string& name) override { events.push_back(name); }
  void LogEvent(const std::string& name, const std::string& param, int32_t value) override {
    events.push_back(name + " " + param + "=" + std::to_string(value));
  }
};

class UpgradesFixture : public EconomyFixture {
 protected:
  UpgradesFixture() {
    g->Add<PropConfig>();
    g->Add<MapConfig>();
    g->Add<FirstDigging>();
    g->Add<DigCount>();
    g->Add<Offline>();
    CaculateCast::global = g;
    count = g->Get<PropCount>();
    for (int map = 0; map < Level::MAX; ++map) {
      data->currents[map] = IntRow(kPropCount);
      data->used[map] = IntRow(kPropCount);
      data->limitCounts[map] = IntRow(kLimitCountSlots);
    }
    data->unlocked[0] = true;
    count->currentCount = data->currents[0];
    count->useCount = data->used[0];

    ads = std::make_shared<ScriptedAds>();
    reward = g->Add<RewardAd>();
    reward->service = ads;
    g->Add<InterstitialAd>()->service = ads;
    limit = g->Add<InterstitialLimit>();
    limit->limitCounts = data->limitCounts[0];

    analytics = std::make_shared<RecordingAnalytics>();
    AnalyticsServices::analytics = analytics;
    g->Add<Analytic>();

    ui = g->Add<PropTxtUI>();
    canvas = engine::GameObject::Create("Canvas");
    for (int i = 0; i < kPropCount; ++i) {
      const std::string n = std::to_string(i);
      engine::GameObject* button = engine::GameObject::Create("propBtn" + n, canvas);
      ui->buttons[i] = button->AddComponent<engine::Button>();
      ui->Cast[i] = Label("propPrice" + n, button);
      engine::GameObject* red = engine::GameObject::Create("propRed" + n, button);
      ui->reds[i] = red;
      ui->last[i] = Label("propLast" + n, red);
      ui->adImgs[i] = engine::GameObject::Create("propAd" + n, button);
    }
    ui->hole = Label("propEffect0", ui->buttons[0]->gameObject());
    ui->dig = Label("propEffect1", ui->buttons[1]->gameObject());
    ui->offline = Label("propEffect2", ui->buttons[2]->gameObject());

    gold->value = 200;
    Vibrator::bridge = [this](int64_t ms) { vibrations.push_back(ms); };
    LogGold::service = [this](const std::string& event, const std::string&, int v) {
      goldEvents.emplace_back(event, v);
    };
    Recompute();
  }
  ~UpgradesFixture() override {
    Vibrator::bridge = nullptr;
    LogGold::service = nullptr;
    CaculateCast::global = nullptr;
    AnalyticsServices::analytics = nullptr;
  }

  // The upgrade values of the current levels, as the game computes them after every change.
  void Recompute() {
    world.AddCommand<InitPropValues>();
    world.Update(0.016f);
  }

  engine::Text* Label(const std::string& name, engine::GameObject* parent) {
    return engine::GameObject::Create(name, parent)->AddComponent<engine::Text>();
  }

  std::shared_ptr<PropCount> count;
  std::shared_ptr<ScriptedAds> ads;
  std::shared_ptr<RecordingAnalytics> analytics;
  std::shared_ptr<RewardAd> reward;
  std::shared_ptr<InterstitialLimit> limit;
  std::shared_ptr<PropTxtUI> ui;
  engine::GameObject* canvas = nullptr;
  std::vector<int64_t> vibrations;
  std::vector<std::pair<std::string, int>> goldEvents;
};

}  // namespace drelmoor::testing
