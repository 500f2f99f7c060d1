#include "game/run/finish/show_finish_ui.h"

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/ui/text.h"
#include "framework/gobject_ref.h"
#include "framework/world.h"
#include "game/digsite/energy.h"
#include "game/digsite/player.h"
#include "game/ports/ad_components.h"
#include "game/ports/analytic.h"
#include "game/ports/reward_card.h"
#include "game/progression/animate_ui.h"
#include "game/progression/gold.h"
#include "game/progression/level.h"
#include "game/progression/lv_up.h"
#include "game/run/finish/over_buttons.h"
#include "game/run/over_distance_ui.h"
#include "game/screens/sound/sound_id.h"
#include "game/screens/sound/sound_utility.h"
#include "game/setup/global_name.h"
#include "game/setup/tables/map_config.h"
#include "game/setup/tables/over_config.h"

namespace drelmoor {
namespace {

void SetText(engine::GameObject* o, std::string text) {
  if (!o) return;
  if (auto* label = o->GetComponent<engine::Text>()) label->text = std::move(text);
}

void SetActive(const engine::ObjectRef& o, bool active) {
  if (engine::GameObject* obj = o.get()) obj->SetActive(active);
}

// How far down the map the run got: the map's bottom in metres and the run's depth as a share
// of it (1 or more at the bottom).
struct Reach {
  int bottom = 0;
  float progress = 1;
};

Reach MeasureReach(const Player& player, const Level& level, const MapConfig& maps) {
  Reach reach;
  reach.bottom = maps.GetMap(level.value).max() - 1;
  engine::LogDebug("ShowFinishUI::" + std::to_string(player.depth));
  if (reach.bottom > 0)
    reach.progress = static_cast<float>(player.depth) / static_cast<float>(reach.bottom);
  return reach;
}

// Draws this panel's multiply rate and shows it.
void DrawRate(OverConfig& offer, const OverUI& over) {
  const int draw = engine::Engine::Get().random().Range(0, 100);
  offer.rate =
      draw < ShowFinishUI::kHighRateChance ? ShowFinishUI::kHighRate : ShowFinishUI::kLowRate;
  // Appended, not "X" + temporary: GCC 12 at -O3 warns falsely (-Wrestrict) on that form.
  if (engine::Text* rate = over.rateTxt.get())
    rate->text = std::string("X").append(std::to_string(offer.rate));
}

// The gold earned, the multiplied gold on the offer (shown only while a rewarded advert is
// ready) and the map's depth.
void WriteTexts(const EntityPtr& g, const Gold& gold, const OverConfig& offer, int bottom) {
  auto refs = g->Get<GObjectRef>();
  auto find = [&refs](const char* name) { return refs ? refs->Get(name) : nullptr; };
  SetText(find("OverText"), "<b>" + WorldEx::ToGoldStr(gold.add) + "</b>");
  if (engine::GameObject* twice = find("overDouble")) {
    SetText(twice->GetChild(1), WorldEx::ToGoldStr(OverButtons::Multiplied(gold.add, offer.rate)));
    const auto ad = g->Get<RewardAd>();
    twice->SetActive(ad && ad->isReady());
  }
  SetText(find("DistanceMaxTxt"), "<b>" + std::to_string(bottom) + "m</b>");
}

void OpenPanel(const OverUI& over) {
  SetActive(over.FadeUI, true);
  SetActive(over.interalOverUI, true);
  SetActive(over.collectTxt, false);
}

// The depth bar fills to `progress` from 0 once the panel has landed, in one second whatever
// share it fills; it stays empty meanwhile.
void FillBarOnLanding(World& w, const EntityPtr& runner, const OverUI& over, float progress) {
  std::shared_ptr<Energy> fill;
  if (runner) {
    runner->Remove<Energy>();
    fill = runner->Add<Energy>();
  }
  std::weak_ptr<Entity> weakRunner = runner;
  std::weak_ptr<Energy> weakFill = fill;
  AnimateUI::Animate(w, over.interalOverUI.get(), [progress, weakRunner, weakFill] {
    std::shared_ptr<Energy> energy = weakFill.lock();
    if (!energy) return;
    energy->adding = progress;
    energy->speed = progress;
    energy->over = [weakRunner, weakFill] {
      EntityPtr e = weakRunner.lock();
      if (e && e->Get<Energy>() == weakFill.lock()) e->Remove<Energy>();
    };
  });
}

// Counts this finish screen for the map; every sixth one shows an interstitial (true).
bool ShowInterstitialIfDue(const EntityPtr& g) {
  auto limit = g->Get<InterstitialLimit>();
  if (!limit) return false;
  limit->overCount(engine::SaturatingAdd(limit->overCount(), 1));
  if (limit->overCount() < InterstitialLimit::kFinishesPerInterstitial) return false;
  limit->overCount(0);
  if (auto interstitial = g->Get<InterstitialAd>()) interstitial->Show();
  return true;
}

}  // namespace

void ShowFinishUI::Execute() {
  World& w = *world();
  const EntityPtr& g = global();
  auto player = g->Get<Player>();
  auto level = g->Get<Level>();
  auto maps = g->Get<MapConfig>();
  auto gold = g->Get<Gold>();
  auto offer = g->Get<OverConfig>();
  if (!player || !level || !maps || !gold || !offer) {
    engine::Log("ShowFinishUI: the run's state is incomplete; no finish panel");
    return;
  }
  auto& over = g->Need<OverUI>();

  SoundUtility::Play(SoundId::showfinish, false, 1);
  if (auto analytic = g->Get<Analytic>()) analytic->LogEvent("ShowFinish");

  const Reach reach = MeasureReach(*player, *level, *maps);
  if (reach.progress >= 1) w.AddCommand<LvUp>();
  DrawRate(*offer, over);
  WriteTexts(g, *gold, *offer, reach.bottom);

  EntityPtr runner = WorldEx::GetGlobal(w, GlobalName::OverDistanceRunner);
  if (runner)
    if (auto bar = runner->Get<OverDistanceUI>()) bar->max = reach.bottom;
  OpenPanel(over);
  FillBarOnLanding(w, runner, over, reach.progress);

  // Every sixth finish screen of a map asks for an interstitial instead of the card offer.
  if (ShowInterstitialIfDue(g)) return;
  // The other finish screens may offer a card bonus.
  if (auto card = g->Get<RewardCard>()) card->Show();
}

}  // namespace drelmoor
