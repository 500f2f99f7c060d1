/*
 * Adds a snapshot of the card rewards to the automation state dump, drawn from the saved values,
 * the live scene objects and the HTTP queue. RegisterCardState hooks the writer into the app.
 */
#include "services/cards/card_state_dump.h"

#include "engine/app/app.h"
#include "engine/core/engine.h"
#include "engine/platform/store.h"
#include "services/cards/gp_card.h"
#include "services/cards/gpc_popups.h"

namespace drelmoor {

void WriteCardState(nlohmann::json& state) {
  // The entry button and the bonus popup may both be absent; their fields then read false or 0.
  // The engine itself must exist.
  const GPCard* entry = GPCard::current;
  const GPCBonus* bonus = GPCBonus::current;
  const GPCLimit* limit = bonus ? bonus->gpclimit.get() : nullptr;
  engine::Store* store = engine::Engine::Get().store();
  state["cards"] = {{"balance", GPCard::Gold()},
                    {"count", GPCard::Count()},
                    // Read without starting a new day: the dump must not change the store.
                    {"todayCount", store ? store->GetInt(GPCard::kTodayCountKey, 0) : 0},
                    {"remoteActive", entry && entry->remoteActive},
                    {"localActive", entry && entry->localActive},
                    {"bonusShown", bonus && bonus->gameObject()->activeInHierarchy()},
                    {"offer", bonus ? bonus->currGold : 0.0f},
                    {"limitShown", limit && limit->gameObject()->activeInHierarchy()},
                    {"requestsInFlight", engine::Engine::Get().http().pending()}};
}

void RegisterCardState() {
  // A function-local static is initialised once, so later calls do not add a second provider.
  static const bool registered = [] {
    engine::App::AddStateProvider(WriteCardState);
    return true;
  }();
  (void)registered;
}

}  // namespace drelmoor
