/*
 * Shows the offline earnings popup and pays the claim. Execute fills in the amounts and binds both
 * buttons afresh. The plain button leads straight to onclick; the video button leads through the
 * advert's onClose and ClaimTripled to the same onclick. All these paths share one paid flag per
 * showing, so the first claim to arrive is the one that pays.
 */
#include "game/screens/popups/show_off_line_ui.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/store.h"
#include "framework/world.h"
#include "game/ports/ad_components.h"
#include "game/ports/analytic.h"
#include "game/progression/log_gold.h"
#include "game/setup/global_name.h"
#include "game/setup/progress/keys.h"
#include "game/setup/progress/save_data.h"
#include "game/setup/progress/saved_store.h"

namespace drelmoor {
namespace {

// Clamps to the int range. Callers widen to 64 bits before they add or multiply, so the value
// arrives here without having overflowed.
int Saturated(int64_t v) {
  return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : int(v);
}

}  // namespace

// The press runs on a new object given this showing's world, entity and flag, so it does not
// depend on the object that Execute ran on.
std::function<void()> ShowOffLineUI::Bound(void (ShowOffLineUI::*press)()) const {
  World* w = world();
  std::weak_ptr<Entity> weak = global();
  std::shared_ptr<bool> paid = paid_;
  return [w, weak, paid, press] {
    EntityPtr g = weak.lock();
    if (!g) return;
    ShowOffLineUI showing;
    showing.world(w);
    showing.global(g);
    showing.paid_ = paid;
    (showing.*press)();
  };
}

// With a 32-bit int, 1,000,000,000 would triple to 3,000,000,000 and is held at 2,147,483,647.
int ShowOffLineUI::Tripled(int total) {
  return Saturated(int64_t{total} * 3);
}

void ShowOffLineUI::Execute() {
  const EntityPtr& g = global();
  OffLineTipUI& ui = g->Need<OffLineTipUI>();
  const Offline& offline = g->Need<Offline>();
  g->Need<Toucher>().Enable = false;
  if (engine::GameObject* popup = ui.parent.get()) popup->SetActive(true);
  if (engine::Text* total = ui.total.get()) total->text = WorldEx::ToGoldStr(offline.total);

  // This showing's presses; those bound by an earlier showing are replaced.
  if (engine::Button* normal = ui.normalBtn.get()) {
    normal->onClick.RemoveAllListeners();
    normal->onClick.AddListener(Bound(&ShowOffLineUI::Normal));
  }
  auto ad = g->Get<RewardAd>();
  if (engine::Button* triple = ui.doubleBtn.get()) {
    // Readiness is read once, when the popup opens.
    triple->gameObject()->SetActive(ad && ad->isReady());
    triple->onClick.RemoveAllListeners();
    triple->onClick.AddListener(Bound(&ShowOffLineUI::Double));
  }
  if (engine::Text* tripled = ui.doubleTxt.get())
    tripled->text = WorldEx::ToGoldStr(Tripled(offline.total));
}

void ShowOffLineUI::Normal() {
  if (const EntityPtr& g = global()) onclick(g->Need<Offline>().total);
}

void ShowOffLineUI::Double() {
  const EntityPtr& g = global();
  if (!g) return;
  if (auto analytic = g->Get<Analytic>()) analytic->LogEvent("Ad_offlineDouble");
  auto ad = g->Get<RewardAd>();
  if (!ad) return;
  // The handler stays in the advert's slot on global entity 0, so it holds that entity weakly.
  const std::function<void()> claim = Bound(&ShowOffLineUI::ClaimTripled);
  // Set before Show, so the handler is in place when the video closes. A close without the reward
  // leaves the flag unset, and the plain amount can still be claimed.
  ad->onClose = [claim](bool rewarded) {
    if (rewarded) claim();
  };
  // Without a video to play, nothing is paid and the popup stays.
  ad->Show();
}

void ShowOffLineUI::ClaimTripled() {
  if (const EntityPtr& g = global()) onclick(Tripled(g->Need<Offline>().total));
}

void ShowOffLineUI::onclick(int v) {
  const EntityPtr& g = global();
  // The flag is raised before any gold is booked, so a second press or a late reward stops here.
  if (!g || *paid_) return;
  *paid_ = true;
  if (engine::Store* store = SavedStore()) store->DeleteKey(Keys::Time());
  Gold& gold = g->Need<Gold>();
  gold.value = Saturated(int64_t{gold.value} + v);
  LogGold::Add(v);
  g->Need<Offline>().total = 0;
  world()->AddCommand<SaveData>();
  if (engine::GameObject* popup = g->Need<OffLineTipUI>().parent.get()) popup->SetActive(false);
  engine::Log("offline earnings: " + std::to_string(v) + " gold claimed");
  std::weak_ptr<Toucher> toucher = g->Get<Toucher>();
  // Held weakly across the delay, so a Toucher that is gone by then is left alone.
  engine::Engine::Get().Delay(kTouchPause, [toucher] {
    if (auto t = toucher.lock()) t->Enable = true;
  });
}

}  // namespace drelmoor
