#include "game/digsite/miner/auto_dig_button.h"

#include <memory>

#include "framework/gobject_ref.h"
#include "framework/world.h"
#include "game/digsite/auto_dig_limit.h"
#include "game/digsite/dig_count.h"
#include "game/digsite/energy.h"
#include "game/ports/ad_components.h"
#include "game/run/boss/boss_ui.h"
#include "game/run/start/grade_ui.h"
#include "game/setup/global_name.h"
#include "game/setup/progress/save_data.h"
#include "toolkit/touch/toucher.h"

namespace drelmoor {

void AutoDigButton::OnPress(World& world) {
  const EntityPtr g = world.GetGlobal(0);
  if (!g) return;
  // Already digging by itself: the button is hidden then, and a second start would cost a use.
  if (g->Has<AutoDig>()) return;
  const auto count = g->Get<DigCount>();
  if (count && count->cur >= count->max) return;
  // Nothing while the boss level's banner or screen shows: the boss level owns the screen.
  if (const EntityPtr bossLv = WorldEx::GetGlobal(world, GlobalName::BossLv))
    if (const auto ui = bossLv->Get<BossUI>(); ui && ui->showing()) return;
  const auto limit = g->Get<AutoDigLimit>();
  if (!limit) return;
  if (limit->cur <= 0) {
    // A rewarded advert refills the uses once it was watched to the end; nothing starts now.
    if (const auto ad = g->Get<RewardAd>()) {
      World* w = &world;
      std::weak_ptr<AutoDigLimit> refill = limit;
      ad->onClose = [w, refill](bool rewarded) {
        const auto uses = refill.lock();
        if (!rewarded || !uses) return;
        uses->cur = uses->max;
        w->AddCommand<SaveData>();
      };
      ad->Show();
    }
    return;
  }
  // The HUD's AutoDigUI joins here: its autoDigBtn is this same "autoDig" object.
  if (const auto refs = g->Get<GObjectRef>())
    if (engine::GameObject* button = refs->Get("autoDig")) button->SetActive(false);
  g->Add<AutoDig>();
  if (const auto toucher = g->Get<Toucher>()) toucher->Enable = false;
  // Taps are off while it runs: the tap hint goes (it would cover the uses counter).
  if (const auto hint = g->Get<GradeUI>())
    if (engine::GameObject* shown = hint->grade.get()) shown->SetActive(false);
  limit->cur -= 1;
  // The use is gone for good, also if the game is killed before the run's gold is booked.
  world.AddCommand<SaveData>();
}

}  // namespace drelmoor
