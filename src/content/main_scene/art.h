#pragma once
// Resource paths of the pictures the main scene shows (SVG files under assets/Texture/). The
// paths the game itself loads by name ("Texture/Bgs/Sky1", "Texture/Clock-dial1", the setting
// switch tracks, the result tags) are spelt as the game spells them.

namespace drelmoor::content::art {

// --- the surface of map 0 (the level display swaps these for the current map's) ---
inline constexpr const char* kSky = "Texture/Bgs/Sky1";        // 540x800, shown at twice its size
inline constexpr const char* kView = "Texture/Bgs/view1";      // hills on the horizon, 1080x360
inline constexpr const char* kGrass = "Texture/Bgs/grass1";    // one of three grass pieces
inline constexpr const char* kEarth = "Texture/Bgs/topsoil1";  // topsoil, 540x450 at twice its size
inline constexpr const char* kBackdrop = "Texture/Bgs/backdrop";  // deep earth behind the cells

// --- the dig site of map 0 (the game swaps in the current map's cell{k}, fillet{k}, earth{k}) ---
// The earth of a ground cell, 290x290: one cell's diamond, repeating with the cell grid.
inline constexpr const char* kCell = "Texture/Bgs/cell1";
// The ground rounding off a bottom corner of the starting shaft, 48x48 (the left one).
inline constexpr const char* kFillet = "Texture/Bgs/fillet1";
// Clods thrown up where a cell is dug: the dig effect's particles.
inline constexpr const char* kClods = "Texture/Bgs/earth1";
// Bedrock at the bottom of every map, 290x290 like a cell.
inline constexpr const char* kBottom = "Texture/bottom";
// The highlight of a find worth double.
inline constexpr const char* kFindFlash = "Texture/items/flash";

// --- effects ---
inline constexpr const char* kPuff = "Texture/fx/puff";
inline constexpr const char* kBlast = "Texture/fx/blast";
inline constexpr const char* kSparkle = "Texture/fx/sparkle";
inline constexpr const char* kFxCoin = "Texture/fx/coin";

// --- the boss level ---
inline constexpr const char* kBossCave = "Texture/boss/cave";
inline constexpr const char* kBossStone = "Texture/boss/stone";
inline constexpr const char* kBossCoins = "Texture/boss/coins";
inline constexpr const char* kBossBanner = "Texture/boss/banner";
inline constexpr const char* kBossFlash = "Texture/boss/flash";

// --- world objects ---
inline constexpr const char* kElevator = "Texture/Elevator/elevator";
inline constexpr const char* kCable = "Texture/Elevator/cable";
inline constexpr const char* kMiner = "Texture/player/miner";
inline constexpr const char* kRig = "Texture/drill/rig";
inline constexpr const char* kPole = "Texture/drill/pole";
inline constexpr const char* kBitFrames[] = {"Texture/drill/bit0", "Texture/drill/bit1",
                                             "Texture/drill/bit2"};
inline constexpr const char* kBitLight = "Texture/drill/bit_light";
inline constexpr const char* kDial = "Texture/Clock-dial1";  // the dial before the press
inline constexpr const char* kNeedle = "Texture/meter/needle";
inline constexpr const char* kTick = "Texture/meter/tick";

// --- interface: shared pieces ---
inline constexpr const char* kPanel = "Texture/ui/panel";
inline constexpr const char* kBoard = "Texture/ui/board";
inline constexpr const char* kRibbon = "Texture/ui/ribbon";
inline constexpr const char* kPill = "Texture/ui/pill";
inline constexpr const char* kBtnGreen = "Texture/ui/btn_green";
inline constexpr const char* kBtnBlue = "Texture/ui/btn_blue";
inline constexpr const char* kBtnRound = "Texture/ui/btn_round";
inline constexpr const char* kBtnClose = "Texture/ui/btn_close";
inline constexpr const char* kArrow = "Texture/ui/arrow";
inline constexpr const char* kCallout = "Texture/ui/callout";
inline constexpr const char* kHintArrow = "Texture/ui/hint_arrow";
inline constexpr const char* kRing = "Texture/ui/ring";
inline constexpr const char* kCoin = "Texture/ui/coin";
inline constexpr const char* kBadgeRed = "Texture/ui/badge_red";
inline constexpr const char* kShine = "Texture/ui/shine";
inline constexpr const char* kSlot = "Texture/ui/slot";
inline constexpr const char* kCheck = "Texture/ui/check";
inline constexpr const char* kChest = "Texture/ui/chest";
inline constexpr const char* kStar = "Texture/ui/star";
inline constexpr const char* kBubble = "Texture/ui/bubble";
inline constexpr const char* kDash = "Texture/ui/dash";
inline constexpr const char* kFlag = "Texture/ui/flag";

// --- icons ---
inline constexpr const char* kIconHole = "Texture/ui/icon_hole";
inline constexpr const char* kIconDig = "Texture/ui/icon_dig";
inline constexpr const char* kIconOffline = "Texture/ui/icon_offline";
inline constexpr const char* kIconVideo = "Texture/ui/icon_video";
inline constexpr const char* kIconMap = "Texture/ui/icon_map";
inline constexpr const char* kIconBook = "Texture/ui/icon_book";
inline constexpr const char* kIconSettings = "Texture/ui/icon_settings";
inline constexpr const char* kIconCard = "Texture/ui/icon_card";
inline constexpr const char* kIconBolt = "Texture/ui/icon_bolt";
inline constexpr const char* kIconMusic = "Texture/ui/icon_music";
inline constexpr const char* kIconSound = "Texture/ui/icon_sound";
inline constexpr const char* kIconVibration = "Texture/ui/icon_vibration";
inline constexpr const char* kIconHand = "Texture/ui/icon_hand";

// --- in-run HUD ---
inline constexpr const char* kDepthTrack = "Texture/ui/depth_track";
inline constexpr const char* kDepthMarker = "Texture/ui/depth_marker";
inline constexpr const char* kDepthBest = "Texture/ui/depth_best";
inline constexpr const char* kEnergyFrame = "Texture/ui/energy_frame";
inline constexpr const char* kEnergyFill = "Texture/ui/energy_fill";
inline constexpr const char* kAutoDig = "Texture/ui/btn_autodig";
inline constexpr const char* kStartButton = "Texture/ui/btn_start";
inline constexpr const char* kPropButton = "Texture/ui/btn_prop";

// --- settings switches (the game swaps the track by state) ---
inline constexpr const char* kSwitchOn = "Texture/setting/bg_on";
inline constexpr const char* kSwitchOff = "Texture/setting/bg_off";
inline constexpr const char* kSwitchOffMark = "Texture/setting/off_mark";
inline constexpr const char* kKnob = "Texture/setting/knob";

// --- map screen ---
inline constexpr const char* kSea = "Texture/map/sea";
inline constexpr const char* kIslands[] = {
    "Texture/map/island0", "Texture/map/island1", "Texture/map/island2", "Texture/map/island3",
    "Texture/map/island4", "Texture/map/island5", "Texture/map/island6"};
inline constexpr const char* kRoadsUnlocked[] = {"Texture/map/road_unlocked0",
                                                 "Texture/map/road_unlocked1"};
// The map screen's own component swaps these in by state: the current map's button, another
// unlocked map's, a locked map's; two locked island pictures and two road pictures per state.
inline constexpr const char* kMapButtonCurrent = "Texture/map/btn_current";
inline constexpr const char* kMapButtonUnlocked = "Texture/map/btn_unlocked";
inline constexpr const char* kMapButtonLocked = "Texture/map/btn_locked";
inline constexpr const char* kIslandsLocked[] = {"Texture/map/island_locked0",
                                                 "Texture/map/island_locked1"};
inline constexpr const char* kRoadsLocked[] = {"Texture/map/road_locked0",
                                               "Texture/map/road_locked1"};
inline constexpr const char* kTipHead = "Texture/map/tip_head";

// --- the collection book (the game reads the pages' pictures by name from Texture/collection/) ---
inline constexpr const char* kBookPanel = "Texture/collection/panel";
inline constexpr const char* kClaimButton = "Texture/collection/claim";
inline constexpr const char* kDot = "Texture/collection/dot";

// --- result list tags (the game loads these by name too) ---
inline constexpr const char* kNewTag = "Texture/new_tag";
inline constexpr const char* kRareTag = "Texture/rare_tag";

}  // namespace drelmoor::content::art
