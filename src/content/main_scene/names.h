#pragma once
// Names of the main scene's objects that code and scripts look up. Global entity 0's GObjectRef
// holds every one of them; each names exactly one object of the scene.

#include <array>
#include <string_view>

namespace drelmoor::content::names {

// The objects the game reads through GObjectRef.
inline constexpr std::array<std::string_view, 16> kGameObjects = {
    "player",     "OverLine", "FadeUI",   "overNormal",    "overDouble", "OverUI",
    "GameUI",     "StartUI",  "Elevator", "Canvas",        "autoDig",    "GoldTxt",
    "DoubleHead", "energy",   "OverText", "DistanceMaxTxt"};

// The interactive objects that tests, tools and bug reports drive by name.
inline constexpr std::array<std::string_view, 42> kStable = {
    "startBtn",      "propBtn0",      "propBtn1",         "propBtn2",
    "mapOpen",       "mapGo",         "mapClose",         "mapIsland0",       "mapIsland1",
    "mapIsland2",    "mapIsland3",    "mapIsland4",       "mapIsland5",
    "mapIsland6",    "lvUpContinue",  "settingOpen",      "settingClose",
    "settingMusic",  "settingEffect", "settingVib",       "collectBtn",
    "collectClose",  "collectNext",   "collectFront",     "collectGet0",
    "collectGet1",   "collectGet2",   "collectGet3",      "collectGet4",
    "collectGet5",   "collectGet6",   "discoverContinue", "rateUsRate",
    "rateUsClose",   "offlineNormal", "offlineDouble",    "adClose",
    "cardOpen",      "cardBonus",     "cardCancel",       "cardCashout",
    "cardLimitClose"};

// The screens and popups those buttons open, so scripts can wait for them.
inline constexpr std::array<std::string_view, 14> kScreens = {
    "mapScreen",   "lvUpScreen",   "settingPanel", "collectPanel",   "discoverPanel",
    "rateUsPopup", "offlinePopup", "cardDialog",   "cardBonusPopup", "cardLimitPopup",
    "adPanel",     "finishPanel",  "bossTip",      "bossScreen"};

// The global entities' scene objects below the runner, in GlobalName order.
inline constexpr std::array<std::string_view, 8> kGlobals = {
    "DefaultGlobl", "WatchHand", "OverDistanceRunner", "DigInfoAnimator", "AutoDigAnimator", "Bit",
    "BossLv",       "BGM"};

}  // namespace drelmoor::content::names
