/*
 * Wires the popup's two buttons and opens the store page. Both presses hide the popup first; the
 * rate press then writes the marker that RateUsUI checks before granting a prompt, but only if
 * opening the page did not fail.
 */
#include "game/screens/popups/rate_us_awake.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/store.h"
#include "game/setup/progress/keys.h"
#include "game/setup/progress/saved_store.h"

namespace drelmoor {

std::function<engine::OpenUrlResult(const std::string&)> RateUsAwake::opener;

bool RateUsAwake::RateToOther(const std::string& appPkg, const std::string& marketPkg) {
  std::string url = "https://play.google.com/store/apps/details?id=" + appPkg;
  if (engine::Engine::Exists()) {
    const std::string set = engine::Engine::Get().settings().GetString(kStoreUrlSetting);
    if (!set.empty()) url = set;
  }
  engine::Log("rate us: the store page of " + appPkg + " (" + marketPkg + ")");
  const engine::OpenUrlResult result = opener ? opener(url) : engine::OpenUrl(url);
  return result != engine::OpenUrlResult::Failed;
}

void RateUsAwake::Execute() {
  auto ui = global()->Get<RateUsUI>();
  // Held weakly, so the listeners do not keep the component alive; once it is gone, a press only
  // skips the hiding.
  std::weak_ptr<RateUsUI> weak = ui;
  if (engine::Button* close = ui->close.get())
    close->onClick.AddListener([weak] {
      if (auto popup = weak.lock()) popup->active(false);
    });
  if (engine::Button* rate = ui->rateus.get())
    rate->onClick.AddListener([weak] {
      if (auto popup = weak.lock()) popup->active(false);
      if (!RateToOther(kAppPkg, kMarketPkg)) return;  // the prompts go on
      // Only the key's presence counts, so storing 0 is enough to stop SetDouble and SetBoss from
      // granting.
      if (engine::Store* store = SavedStore()) store->SetInt(Keys::RateusSuccess(), 0);
    });
}

}  // namespace drelmoor
