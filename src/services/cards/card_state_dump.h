#pragma once
// The card rewards' part of the automation state dump.

#include <nlohmann/json.hpp>

namespace drelmoor {

// Sets `state["cards"]` to {"balance", "count", "todayCount" (the saved keys), "remoteActive",
// "localActive" (the entry button's two wishes), "bonusShown", "offer" (the amount offered),
// "limitShown", "requestsInFlight" (HTTP requests not yet answered)}.
void WriteCardState(nlohmann::json& state);
// Adds WriteCardState to the app's state providers, once however often it is called.
void RegisterCardState();

}  // namespace drelmoor
