#include "game/run/finish/over_buttons.h"

#include <algorithm>
#include <climits>

#include "engine/ui/button.h"
#include "framework/gobject_ref.h"
#include "framework/world.h"
#include "game/progression/add_gold.h"
#include "game/progression/gold.h"
#include "game/progression/level.h"
#include "game/progression/show_lv_up_ui.h"
#include "game/run/restart/re_start_game.h"
#include "game/setup/tables/over_config.h"

namespace drelmoor {

void OverButtons::Continue(World& world) {
  world.AddCommand<AddGold>();
  // The free-upgrade offer joins here: queue CheckPropbounsAd.
  EntityPtr g = world.GetGlobal(0);
  auto level = g ? g->Get<Level>() : nullptr;
  if (level && level->isUp) {
    world.AddCommand<ShowLvUpUI>();
    level->isUp = false;
  } else {
    world.AddCommand<ReStartGame>();
  }
}

void OverButtons::Multiply(World&) {
  // The rewarded advert joins here: the "Ad_finishDouble" event, then RewardAd.onClose set to
  // OnReward and RewardAd.Show(). Without the advert the press does nothing.
}

void OverButtons::OnReward(World& world, bool rewarded) {
  if (!rewarded) return;
  EntityPtr g = world.GetGlobal(0);
  if (!g) return;
  // The interstitial count (InterstitialLimit.overCount) starts again from 0 here once the
  // interstitials exist.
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
