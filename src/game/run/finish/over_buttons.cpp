#include "game/run/finish/over_buttons.h"

#include <algorithm>
#include <climits>

#include "engine/ui/button.h"
#include "framework/gobject_ref.h"
#include "framework/world.h"
#include "game/ports/ad_components.h"
#include "game/ports/analytic.h"
#include "game/progression/add_gold.h"
#include "game/progression/gold.h"
#include "game/progression/level.h"
#include "game/progression/run_earnings.h"
#include "game/progression/show_lv_up_ui.h"
#include "game/progression/upgrades/check_propbouns_ad.h"
#include "game/run/restart/re_start_game.h"
#include "game/setup/tables/over_config.h"

namespace drelmoor {

void OverButtons::Continue(World& world) {
  EntityPtr g = world.GetGlobal(0);
  if (auto gold = g ? g->Get<Gold>() : nullptr) lastGold = gold->add;
  // Booked in this frame's command drain, and saved with it at the frame's end.
  world.AddCommand<AddGold>();
  RunEarnings::Forget();
  auto level = g ? g->Get<Level>() : nullptr;
  if (level && level->isUp) {
    // No free-upgrade offer on the continue that opens a map: the upgrade rows and prices are
    // still those of the map just left, and the offer would land on its emptied row.
    world.AddCommand<ShowLvUpUI>();
    level->isUp = false;
  } else {
    world.AddCommand<CheckPropbounsAd>();
    world.AddCommand<ReStartGame>();
  }
}

void OverButtons::Multiply(World& world) {
  EntityPtr g = world.GetGlobal(0);
  if (auto analytic = g ? g->Get<Analytic>() : nullptr) analytic->LogEvent("Ad_finishDouble");
  // Without an advert to play the press does nothing.
  auto ad = g ? g->Get<RewardAd>() : nullptr;
  if (!ad) return;
  World* w = &world;
  ad->onClose = [w](bool rewarded) { OnReward(*w, rewarded); };
  ad->Show();
}

void OverButtons::OnReward(World& world, bool rewarded) {
  if (!rewarded) return;
  EntityPtr g = world.GetGlobal(0);
  if (!g) return;
  // A watched multiply also restarts the count of finish screens toward the next interstitial.
  if (auto limit = g->Get<InterstitialLimit>()) limit->overCount(0);
  auto gold = g->Get<Gold>();
  auto config = g->Get<OverConfig>();
  if (gold && config) gold->add = Multiplied(gold->add, config->rate);
  Continue(world);
}

int OverButtons::Multiplied(int gold, int rate) {
  const long long product = static_cast<long long>(gold) * rate;
  return static_cast<int>(std::clamp<long long>(product, INT_MIN, INT_MAX));
}

void OverButtons::Bind(World& world, const GObjectRef& refs) {
  World* w = &world;
  if (auto* normal = refs.Get<engine::Button>("overNormal"))
    normal->onClick.AddListener([w] { Continue(*w); });
  if (auto* twice = refs.Get<engine::Button>("overDouble"))
    twice->onClick.AddListener([w] { Multiply(*w); });
}

}  // namespace drelmoor
