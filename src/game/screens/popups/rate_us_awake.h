#pragma once
// The rate-us popup's one-time set-up: its close button hides it; its rate button hides it,
// opens the game's page in the store and, once the page could be opened, ends all further
// prompts.

#include <functional>
#include <string>

#include "engine/platform/open_url.h"
#include "framework/filter.h"
#include "framework/system.h"
#include "game/screens/popups/rate_us_ui.h"

namespace drelmoor {

class RateUsAwake : public AwakeSystem {
 public:
  struct GF : IFilteGlobal<RateUsUI> {};
  using Filters = FilterSet<GF>;
  void Execute() override;

  // The game's page in the store: the setting "rateUs.storeUrl" (the store's details page of
  // `appPkg` when unset), opened by the system's store or browser. True when the page was
  // handed over, or there is no display to show it on; false (logged) when it was refused.
  static bool RateToOther(const std::string& appPkg, const std::string& marketPkg);
  // Where pages go when set (tests); the engine's opener otherwise.
  static std::function<engine::OpenUrlResult(const std::string& url)> opener;

  static constexpr const char* kAppPkg = "com.drelmoor.game";
  static constexpr const char* kMarketPkg = "com.android.vending";
  static constexpr const char* kStoreUrlSetting = "rateUs.storeUrl";
};

}  // namespace drelmoor
