#pragma once
// The game's part of the automation state dump: gold, level, per-map progress and offline
// earnings of global entity 0, and the run in progress.

#include <nlohmann/json.hpp>
#include <string>

namespace drelmoor {

class Entity;

// The screen on top of global entity `g`, as a player would name it: one of the names of
// `state["screen"]` below.
std::string ScreenName(const Entity& g);

// Sets `state["game"]` from `Runner::world`'s global entity 0:
//   {"gold", "goldAdd", "level", "unlocked": [7], "currents": [7][3], "used": [7][3],
//    "limitCounts": [7][2], "offline": {"rate", "total"}}
// and `state["run"]`, the run in progress:
//   {"digs": [cur, max], "cell": [x, y], "depth", "bestDepth", "holeDepth", "energy", "mode"
//    (the placement strategy), "moving", "autoDig", "collected": {"labels", "gold", "boss" (the
//    gold of the Boss labels)},
//    "liveCells" (cell entities in the world), "lastGold" (booked by the last finished run)}
// `state["props"]`, the upgrades: {"maxCount": [3], "currentCount": [3], "cast": [3],
// "useCount": [3]},
// `state["boss"]`, the boss level: {"noCount", "runned", "clickCount", "active" (one is
// running), "counter" (the gold shown), "secondsLeft"}, `state["settings"]`, the switches:
// {"music", "effect", "vib"}, `state["rateUs"]`: {"canShow" (a prompt is due at the next start
// screen), "shown"}, `state["offlinePopup"]`: {"shown", "total" (the gold it offers)},
// and `state["screen"]`, the screen on top: "settings", "rateUs", "offline", "start", "map",
// "meter", "descent", "digging", "boss" (from the banner to the fade back), "ending", "result",
// "discover", "finish", "lvup" or "collection".
// A field whose component is absent is left out; without a world both are empty objects.
void WriteGameState(nlohmann::json& state);
// Adds WriteGameState to the app's state providers, once however often it is called.
void RegisterGameState();

}  // namespace drelmoor
