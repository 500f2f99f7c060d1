#pragma once
// The adverts' part of the automation state dump.

#include <nlohmann/json.hpp>

namespace drelmoor {

// Sets `state["ads"]` to {"interstitialsShown", "rewardedShown" (adverts opened on screen since
// the program started), "rewardedReady" (a rewarded video could be shown now)}.
void WriteAdState(nlohmann::json& state);
// Adds WriteAdState to the app's state providers, once however often it is called.
void RegisterAdState();

}  // namespace drelmoor
