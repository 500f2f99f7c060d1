#pragma once
// The game's part of the automation state dump: gold, level, per-map progress and offline
// earnings of global entity 0.

#include <nlohmann/json.hpp>

namespace drelmoor {

// Sets `state["game"]` from `Runner::world`'s global entity 0:
//   {"gold", "goldAdd", "level", "unlocked": [7], "currents": [7][3], "used": [7][3],
//    "limitCounts": [7][2], "offline": {"rate", "total"}}
// A field whose component is absent is left out; without a world "game" is an empty object.
void WriteGameState(nlohmann::json& state);
// Adds WriteGameState to the app's state providers, once however often it is called.
void RegisterGameState();

}  // namespace drelmoor
