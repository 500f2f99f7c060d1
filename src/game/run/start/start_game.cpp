#include "game/run/start/start_game.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/ui/rich_text.h"
#include "framework/world.h"
#include "game/digsite/backdrop/genrate_bg.h"
#include "game/digsite/ground/genrate_a_ground.h"
#include "game/digsite/ground/genrate_ground.h"
#include "game/ports/reward_card.h"
#include "game/progression/init_prop_values.h"
#include "game/run/boss/boss_grounds.h"
#include "game/run/start/bg_effect.h"
#include "game/run/start/bouble_ui.h"
#include "game/run/start/electricity_ui.h"
#include "game/run/start/energy_sequence.h"
#include "game/run/start/meter_tip.h"
#include "game/run/start/show_level.h"
#include "game/screens/feel/feel.h"
#include "game/screens/popups/rate_us_ui.h"
#include "game/screens/skins/charater_ui.h"
#include "game/screens/sound/sound_id.h"
#include "game/screens/sound/sound_utility.h"
#include "game/screens/sound/vibrator.h"
#include "game/screens/start/show_start_ui.h"
#include "game/setup/global_name.h"
#include "game/setup/progress/clear_pre_data.h"
#include "toolkit/animators/animator_components.h"

namespace drelmoor {
namespace {

// The dial picture before the press.
constexpr int kRestingDial = 1;
// The dial picture of band b is b + this.
constexpr int kBandDial = 2;

// The press of the start button, on global entity 0 `g`.
void Press(World& w, const EntityPtr& g) {
  // The card balance's entry button hides for the run.
  if (auto card = g->Get<RewardCard>()) card->active(false);
  if (auto toucher = g->Get<Toucher>()) toucher->onStart = nullptr;
  if (auto total = g->Get<RunTotal>()) total->gold = 0;
  SoundUtility::Play(SoundId::digHole, false, 1);

  // Without a needle the meter reads as upright.
  EntityPtr hand = WorldEx::GetGlobal(w, GlobalName::WatchHand);
  auto loop = hand ? hand->Get<LoopValue>() : nullptr;
  const float r = loop ? StartGame::Reading(loop->value) : 1.0f;
  const int b = BoubleUI::Band(r);
  const int d = BoubleUI::dpth[b];
  if (auto first = g->Get<FirstDigging>()) first->depth = first->baseDepth + d;
  engine::Log("run start: reading " + std::to_string(r) + ", band " + std::to_string(b) +
              ", bonus depth " + std::to_string(d));

  if (auto tip = g->Get<MeterTip>()) {
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + temporary.
    if (engine::Text* label = tip->meterTip.get()) {
      std::string shown = "+";
      shown += std::to_string(d);
      shown += 'M';
      label->text = std::move(shown);
    }
    tip->active(true);
  }
  // The needle stops where it is.
  if (hand) hand->Remove<LoopValue>();
  Vibrator::Vibrate(BoubleUI::vibTime[b]);

  EnergySequence::Start(w, g, b);

  if (auto effect = g->Get<BgEffect>()) effect->PlayDianLiu();
  if (auto bouble = g->Get<BoubleUI>()) {
    bouble->dial(b + kBandDial);
    if (engine::Text* word = bouble->txt.get()) {
      engine::Color c;
      if (engine::ParseColor(BoubleUI::colors[b], c)) word->color = c;
      word->text = BoubleUI::dilog[b];
    }
  }
}

// The start button's handler for one run: it acts on its first press only.
std::function<void()> PressHandler(World& w, const EntityPtr& g) {
  auto armed = std::make_shared<bool>(true);
  World* wp = &w;
  std::weak_ptr<Entity> weak = g;
  return [wp, weak, armed] {
    if (!*armed) return;
    EntityPtr global = weak.lock();
    if (!global) return;
    *armed = false;
    Press(*wp, global);
  };
}

}  // namespace

float StartGame::Reading(float loopValue) {
  return 1 - std::fabs(loopValue);
}

void StartGame::Execute() {
  World& w = *world();
  const EntityPtr& g = global();

  // Ground generated from now on holds the map's ordinary finds.
  GenrateAGround::idx = 1;
  w.AddCommand<ClearPreData>();
  w.AddCommand<ShowLevel>();
  w.AddCommand<ShowStartUI>();
  w.AddCommand<InitPropValues>();
  w.AddCommand<GenrateGround>();
  w.AddCommand<GenrateBG>();
  // A new run may meet one boss level.
  if (auto boss = g->Get<BossGrounds>()) boss->runned = false;
  // The start screen shows the card balance's entry button.
  if (auto card = g->Get<RewardCard>()) card->active(true);

  if (auto electricity = g->Get<ElectricityUI>()) electricity->active(false);
  if (auto bouble = g->Get<BoubleUI>()) {
    if (engine::GameObject* bubble = bouble->parent.get()) bubble->SetActive(false);
    bouble->dial(kRestingDial);
  }
  // A fresh oscillator starts upright and swings from there.
  if (EntityPtr hand = WorldEx::GetGlobal(w, GlobalName::WatchHand))
    if (!hand->Has<LoopValue>()) hand->Add<LoopValue>();
  g->Need<Toucher>().Enable = true;
  // The rate-us prompt the run before earned shows now.
  if (auto rate = g->Get<RateUsUI>()) {
    rate->active(rate->canShow);
    rate->canShow = false;
  }
  if (auto miner = g->Get<CharaterUI>()) miner->Stand();

  if (auto tip = g->Get<MeterTip>()) {
    tip->active(false);
    if (BtnOnTap* start = tip->startBtn.get()) start->onClick = PressHandler(w, g);
  }
}

}  // namespace drelmoor
