#include "game/progression/upgrades/start_button_awake.h"

#include <memory>

#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "framework/world.h"
#include "game/ports/ad_components.h"
#include "game/ports/analytic.h"
#include "game/progression/gold.h"
#include "game/progression/init_prop_values.h"
#include "game/progression/log_gold.h"
#include "game/progression/prop_count.h"
#include "game/progression/upgrades/prop_txt_ui.h"
#include "game/progression/upgrades/sync_prop_ui_system.h"
#include "game/screens/sound/vibrator.h"
#include "game/setup/progress/save_data.h"
#include "toolkit/animators/animator_components.h"
#include "toolkit/sync/render_components.h"
#include "toolkit/tweens/scale_to.h"

namespace drelmoor {
namespace {

bool AnyOffer(const PropCount& count) {
  for (int i = 0; i < kPropCount; ++i)
    if (count.useCount[i] > SyncPropUISystem::kOfferAbove) return true;
  return false;
}

}  // namespace

void StartButtonAwake::Execute() {
  World* w = world();
  const EntityPtr& g = global();
  if (auto ui = g->Get<PropTxtUI>()) {
    auto self = shared_from_this();
    for (int i = 0; i < kPropCount; ++i)
      if (engine::Button* button = ui->buttons[i].get())
        button->onClick.AddListener([self, w, i] { self->AddProp(*w, i); });
  }
  if (auto limit = g->Get<InterstitialLimit>()) limit->onSum = [w] { SumRule(*w); };
  // The buttons hold this system for good; it holds no entity of its own.
  global(nullptr);
}

void StartButtonAwake::AddProp(World& world, int id) {
  EntityPtr g = world.GetGlobal(0);
  auto count = g ? g->Get<PropCount>() : nullptr;
  if (!count || id < 0 || id >= kPropCount) return;
  auto analytic = g->Get<Analytic>();
  if (analytic) analytic->LogEvent("propLvUp", "Id", id);

  if (count->useCount[id] > SyncPropUISystem::kOfferAbove) {
    if (analytic) analytic->LogEvent("Ad_bounsProp");
    if (auto ad = g->Get<RewardAd>()) {
      std::weak_ptr<StartButtonAwake> weak = weak_from_this();
      World* w = &world;
      ad->onClose = [weak, w, id](bool) {
        if (auto self = weak.lock()) self->FreeLevel(*w, id);
      };
      if (ad->Show()) return;  // the reward grants the level
    }
    if (passCount >= kWithdrawals) return;
    // No advert to play: the offer is withdrawn and the next press buys normally.
    count->useCount[id] -= 1;
    passCount += 1;
    return;
  }

  auto gold = g->Get<Gold>();
  const int price = count->cast[id];
  // The button is only pressable when the level is for sale; a press that slipped through
  // anyway (a stale button state) must neither overdraw the balance nor pass the top level.
  if (!gold || gold->value < price || count->currentCount[id] >= count->maxCount[id]) return;
  Vibrator::Vibrate(kVibrateMs);
  gold->value -= price;
  LogGold::Sub(price);
  count->currentCount[id] += 1;
  ShowEffect(world, id);
  world.AddCommand<InitPropValues>();
  world.AddCommand<SaveData>();

  if (!AnyOffer(*count)) {
    // The fifth paid level of one upgrade with no offer anywhere makes an offer on it.
    count->useCount[id] = engine::SaturatingAdd(count->useCount[id], 1);
    return;
  }
  if (auto limit = g->Get<InterstitialLimit>()) {
    limit->propCount(engine::SaturatingAdd(limit->propCount(), 1));
    if (limit->propCount() > kPurchasesPerInterstitial) {
      limit->propCount(0);
      if (auto interstitial = g->Get<InterstitialAd>()) interstitial->Show();
    }
  }
}

void StartButtonAwake::FreeLevel(World& world, int id) {
  EntityPtr g = world.GetGlobal(0);
  auto count = g ? g->Get<PropCount>() : nullptr;
  if (!count || id < 0 || id >= kPropCount) return;
  // An offer can sit on an upgrade at its top level (the fifth purchase and the sum rule ignore
  // the level); its reward then keeps the level inside the tables.
  const bool granted = count->currentCount[id] < count->maxCount[id];
  if (granted) count->currentCount[id] += 1;
  world.AddCommand<InitPropValues>();
  world.AddCommand<SaveData>();
  if (granted) ShowEffect(world, id);
  count->useCount[id] = 0;
  passCount = 0;
  if (auto limit = g->Get<InterstitialLimit>()) limit->propCount(0);
}

void StartButtonAwake::SumRule(World& world) {
  EntityPtr g = world.GetGlobal(0);
  auto count = g ? g->Get<PropCount>() : nullptr;
  if (!count) return;
  for (int i = 0; i < kPropCount; ++i)
    if (count->useCount[i] == kOffer) count->useCount[i] = 0;
  count->useCount[PropId::dig] = kOffer;
}

void StartButtonAwake::ShowEffect(World& world, int id) {
  EntityPtr g = world.GetGlobal(0);
  auto ui = g ? g->Get<PropTxtUI>() : nullptr;
  engine::Text* label = ui ? ui->effect(id).get() : nullptr;
  if (!label) return;
  if (EntityPtr running = ui->pops[id].lock()) world.RemoveEntity(*running);

  engine::ObjectRef obj(label->gameObject());
  EntityPtr pop = world.AddEntity();
  auto shown = pop->Add<RenderdObject>();
  shown->value = obj;
  shown->useLocal = true;
  auto anim = pop->Add<ScaleAnim>();
  anim->startScale = engine::Vec3::One();
  std::weak_ptr<Entity> weak = pop;
  World* w = &world;
  anim->action = [weak, w, obj] {
    // The pop's entity leaves before this frame's scale sync, so the label is settled here.
    if (engine::GameObject* o = obj.get()) o->localScale(engine::Vec3::One());
    if (auto e = weak.lock()) w->RemoveEntity(*e);
  };
  ui->pops[id] = pop;
}

}  // namespace drelmoor
