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

  // The map's bottom in metres.
  const int bottom = maps->GetMap(level->value).max() - 1;
  engine::Log("ShowFinishUI::" + std::to_string(player->depth));
  const float progress =
      bottom > 0 ? static_cast<float>(player->depth) / static_cast<float>(bottom) : 1.0f;
  // The run reached the map's bottom.
  if (progress >= 1) w.AddCommand<LvUp>();

  const int draw = engine::Engine::Get().random().Range(0, 100);
  offer->rate = draw < kHighRateChance ? kHighRate : kLowRate;
  if (engine::Text* rate = over.rateTxt.get()) rate->text = "X" + std::to_string(offer->rate);

  auto refs = g->Get<GObjectRef>();
  auto find = [&refs](const char* name) { return refs ? refs->Get(name) : nullptr; };
  SetText(find("OverText"), "<b>" + WorldEx::ToGoldStr(gold->add) + "</b>");
  if (engine::GameObject* twice = find("overDouble")) {
    SetText(twice->GetChild(1),
            WorldEx::ToGoldStr(OverButtons::Multiplied(gold->add, offer->rate)));
    // The offer shows only while a rewarded advert is ready.
    const auto ad = g->Get<RewardAd>();
    twice->SetActive(ad && ad->isReady());
  }
  SetText(find("DistanceMaxTxt"), "<b>" + std::to_string(bottom) + "m</b>");

  EntityPtr runner = WorldEx::GetGlobal(w, GlobalName::OverDistanceRunner);
  if (runner)
    if (auto bar = runner->Get<OverDistanceUI>()) bar->max = bottom;

  SetActive(over.FadeUI, true);
  SetActive(over.interalOverUI, true);
  SetActive(over.collectTxt, false);

  // The bar fills from 0 once the panel has landed; it starts empty meanwhile.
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
    // The bar takes one second whatever share it fills.
    energy->adding = progress;
    energy->speed = progress;
    energy->over = [weakRunner, weakFill] {
      EntityPtr e = weakRunner.lock();
      if (e && e->Get<Energy>() == weakFill.lock()) e->Remove<Energy>();
    };
  });

  // Every sixth finish screen of a map asks for an interstitial instead of the card offer.
  if (auto limit = g->Get<InterstitialLimit>()) {
    limit->overCount(engine::SaturatingAdd(limit->overCount(), 1));
    if (limit->overCount() >= InterstitialLimit::kFinishesPerInterstitial) {
      limit->overCount(0);
      if (auto interstitial = g->Get<InterstitialAd>()) interstitial->Show();
      return;
    }
  }
  // The card reward joins here: invoke RewardCard.action when it is set.
}

}  // namespace drelmoor
