#pragma once
// The game's scene "Main" and the loading scene that hands over to it.
//
// Roots: "Main Camera"; "World" (sky, hills, topsoil, grass, the drill's gantry and pole, the
// lift "Elevator", the miner "player", the power meter); "Canvas" with every screen, the start
// screen active and the rest waiting; "Runner" with the game's entry and, below it, the eight
// global entities' objects in GlobalName order.
//
// Objects that the components of the later screens and systems take from the scene:
//   BGUI: "sky", "view"                  GrassUI: "grassCenter", "grassLeft", "grassRight"
//   BitUI: "Bit" (animator, light "bitLight"), "drillPole"
//   BoubleUI: "gradeBubble", "gradeWord", "meterDial"      MeterTip: "meterTip", "startBtn"
//   EnergyUI: "energy", "energyPercent", "energyFill"      DoubleTipUI: "doubleTip" (...Bg/Fg/Txt)
//   DepthUI: "depthMovedTxt", "depthMoved", "depthFinalTxt", "depthBestTxt", "depthBest"
//   DigInfoUI: "digInfoTxt", "digInfoImg"   AutoDigUI: "autoDigLimit", "autoDig",
//     "autoDigCount", "autoDigVideo"        GradeUI: "digHint"
//   PropTxtUI: "propBtn{i}", "propPrice{i}", "propLast{i}", "propRed{i}", "propAd{i}",
//     "propEffect{i}"
//   OverUI: "OverUI", "collectTxt", "finishPanel", "overBackdrop", "addedGold", "overRateTxt"
//   OverDistanceUI: "distancePoint", "distanceFill"
//   MapUI: "mapScreen", "mapScroll", "mapRoad{j}", "mapIslandPic{i}", "mapIsland{i}", "mapGo",
//     "mapTipHead", "mapOpen"
//   SettingUI: "settingPanel", "settingMusic", "settingEffect", "settingVib", "settingOpen",
//     "settingClose"
//   CollectUI: "collectPanel" (the menu, its scroll view and its slide), "collectBtn",
//     "collectClose", "collectNext", "collectFront"; pages "collectPage{i}"; "collectDot"
//   DiscoverUI: "discoverPanel", "discoverItem", "discoverName", "discoverBonus",
//     "discoverTag", "discoverContinue"
//   LvUpUI: "lvUpScreen", "lvUpId", "lvUpPicture", "lvUpName", "lvUpDepth", "lvUpContinue"
//   RateUsUI: "rateUsPopup", "rateUsPopupPanel", "rateUsRate", "rateUsClose"
//   OffLineTipUI: "offlinePopup", "offlineTotal", "offlineDoubleTxt", "offlineNormal",
//     "offlineDouble"
//   Card rewards: "cardOpen", "cardGold", "cardDialog", "cardBonusPopup", "cardLimitPopup"
//   The house advert: "adPanel", "adCountdown", "adClose"

namespace drelmoor::content {

inline constexpr const char* kMainScene = "Main";
inline constexpr const char* kLoadingScene = "Loading";

void BuildMainScene();
// One object whose behaviour loads the main scene as soon as it starts.
void BuildLoadingScene();

}  // namespace drelmoor::content
