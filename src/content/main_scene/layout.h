#pragma once
// Where everything of the main scene sits. World figures are world units (100 logical pixels
// each); interface figures are logical pixels of the 1080-wide screen.
//
// The start screen's camera stands at (0, 3), so a world point at height y shows at
// (y - 3) * 100 pixels from the screen centre on every aspect: interface pieces that belong to
// the world (the start button under the power meter, the depth line at the miner's feet) are
// anchored to the canvas centre; the HUD is anchored to the top and the buttons to the bottom,
// so a taller phone (1080x2340) opens up sky and earth between them instead of cutting anything.

#include "engine/core/math.h"

namespace drelmoor::content::layout {

using engine::Vec2;
using engine::Vec3;

// Anchors and pivots: points of a rectangle, 0..1 from its bottom left.
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};

inline constexpr float kScreenWidth = 1080;
// One island on the map and one page in the book per map.
inline constexpr int kMaps = 7;
// Room kept free along the screen's edges (rounded corners, notches, thumbs).
inline constexpr float kMargin = 40;

namespace world {
inline constexpr Vec3 kCameraStart{0, 3, -10};
// Top of the grass and the earth.
inline constexpr float kGroundLine = 0;
// Sorting orders: back to front. The ground cells of the dig site (about -60) draw over the
// backdrop and the topsoil; the sky and the hills draw over the cells above the ground line, so
// the surface is a straight edge under the grass.
// The topsoil only shows where no cell or backdrop tile has been made yet.
inline constexpr int kOrderEarth = -85;
inline constexpr int kOrderBackdrop = -80;
inline constexpr int kOrderSky = -50;
inline constexpr int kOrderView = -45;
inline constexpr int kOrderMarks = 5;
inline constexpr int kOrderGrass = 10;
inline constexpr int kOrderRig = 12;
inline constexpr int kOrderElevator = 20;
inline constexpr int kOrderPole = 24;
inline constexpr int kOrderBit = 25;
inline constexpr int kOrderMiner = 30;
inline constexpr int kOrderMeter = 40;
inline constexpr int kOrderNeedle = 41;
// The boss level's cave covers the whole dig site; its stone and coins stand in front of it.
inline constexpr int kOrderBossCave = 60;
inline constexpr int kOrderBossStone = 62;

// The sky (540x800 shown at twice its size) reaches from behind the hills to above the top of
// the tallest phone screen (world 14.7 at 1080x2340).
inline constexpr float kSkyScale = 2;
inline constexpr Vec3 kSky{0, 7.5f, 0};
// Hills on the horizon, standing on the ground line.
inline constexpr Vec3 kView{0, 1.6f, 0};
// Topsoil under the grass, down past the bottom of the tallest screen (world -8.7).
inline constexpr float kEarthScale = 2;
inline constexpr Vec3 kEarth{0, -4.5f, 0};
// Three grass pieces side by side; the middle one covers the top of the shaft.
inline constexpr float kGrassPieceWidth = 3.6f;  // the grass picture's width
// The pieces beside the shaft, stretched to reach the screen's edges once they are cut back to
// the shaft's walls (one cell width either side of the centre line).
inline constexpr float kGrassSideWidth = 6.0f;
inline constexpr float kShaftHalfWidth = 2.9f;
inline constexpr float kGrassY = -0.2f;

// The lift and the miner share one position; the start screen puts both at the origin.
inline constexpr Vec3 kElevator{0, 0, 0};
// The cage picture stands on the lift's position (its floor is 0.59 above the picture's bottom
// edge at full size) and is drawn small enough to pass under the drill bit at rest.
inline constexpr float kCageScale = 0.74f;
inline constexpr Vec3 kCage{0, 0.59f * kCageScale, 0};
inline constexpr Vec3 kMiner{0, 0, 0};
// The lift's cable, shown during the ride up, hangs from the top of the cage.
inline constexpr Vec3 kCable{0, 6.1f, 0};

// The drill: a gantry over the shaft, the pole hanging from its motor, the bit at the pole's
// lower end. The bit's rest height is the one the drill returns to after digging the shaft.
inline constexpr Vec3 kRig{0, 0.95f, 0};
inline constexpr Vec3 kPoleOrigin{0, 2.2f, 0};
inline constexpr Vec3 kBitRest{0, 1.61f, 0};
inline constexpr float kBitFrameRate = 18;

// The power meter stands in the sky above the drill.
inline constexpr Vec3 kMeter{0, 7.1f, 0};
}  // namespace world

namespace depth_mark {
// The tick is a 1x0.08 unit bar drawn at a hundredth of the size the game scales the tick to
// (90 for a long tick, 45 for a short one), so a long tick is 0.9 units.
inline constexpr float kTickShapeScale = 0.01f;
inline constexpr Vec3 kLabel{0.75f, 0, 0};
}  // namespace depth_mark

namespace top_bar {
inline constexpr float kHeight = 130;
inline constexpr float kTopGap = 30;
inline constexpr Vec2 kGoldPill{460, 110};
inline constexpr Vec2 kCoin{96, 96};
inline constexpr float kCoinInset = 20;
inline constexpr Vec2 kGoldText{330, 100};
inline constexpr float kGoldTextInset = 110;
inline constexpr Vec2 kSettings{120, 120};
inline constexpr Vec2 kCard{250, 100};
inline constexpr Vec2 kCardIcon{80, 80};
inline constexpr Vec2 kCardText{140, 80};
}  // namespace top_bar

namespace feel {
// The coins that fly to the balance.
inline constexpr int kCoins = 6;
inline constexpr Vec2 kCoin{80, 80};
// The sparks that burst from an upgrade button.
inline constexpr int kSparks = 8;
inline constexpr Vec2 kSpark{70, 70};
// The first-run callouts: the card, its words, the arrow to the control, the hand on an upgrade
// and the ring round auto-dig.
inline constexpr Vec2 kCallout{680, 200};
inline constexpr Vec2 kCalloutText{620, 170};
inline constexpr Vec2 kArrow{90, 100};
inline constexpr Vec2 kHand{130, 130};
inline constexpr Vec2 kRing{280, 280};
}  // namespace feel

namespace start {
// The start button sits under the power meter's dial and above the drill's gantry.
inline constexpr Vec2 kStartButton{480, 170};
inline constexpr Vec2 kStartButtonPos{0, 90};
// Side buttons below the top bar.
inline constexpr Vec2 kSideButton{150, 150};
inline constexpr float kSideButtonTop = 200;
inline constexpr Vec2 kSideIcon{100, 100};
inline constexpr Vec2 kSideCaption{200, 50};
inline constexpr float kSideCaptionGap = 20;
// The three upgrade buttons along the bottom, by upgrade id.
inline constexpr Vec2 kPropButton{320, 380};
inline constexpr float kPropSpacing = 345;
inline constexpr float kPropBottom = 40;
inline constexpr Vec2 kPropIcon{140, 140};
inline constexpr float kPropIconY = 20;
inline constexpr Vec2 kPropTitle{300, 60};
inline constexpr float kPropTitleTop = 22;
inline constexpr Vec2 kPropEffect{300, 56};
inline constexpr float kPropEffectY = -78;
inline constexpr Vec2 kPropPrice{280, 64};
inline constexpr float kPropPriceBottom = 22;
inline constexpr Vec2 kPropAd{120, 80};
inline constexpr Vec2 kPropRed{74, 74};
inline constexpr Vec2 kPropRedPos{18, 18};  // over the top-right corner
// The collection book's notification dot.
inline constexpr Vec2 kDot{56, 56};
// The energy bar that fills after the press, in the start button's place.
inline constexpr Vec2 kEnergy{700, 110};
inline constexpr Vec2 kEnergyFillInset{-40, -36};
inline constexpr Vec2 kEnergyBolt{110, 110};
inline constexpr float kEnergyBoltX = -20;
// The grade word's bubble beside the dial, and the bonus depth beside the lift.
inline constexpr Vec2 kBubble{340, 170};
inline constexpr float kBubbleTail = 30;  // the tail under the bubble's body
inline constexpr Vec2 kBubblePos{330, 560};
inline constexpr Vec2 kMeterTip{300, 110};
inline constexpr Vec2 kMeterTipPos{330, -190};
}  // namespace start

namespace hud {
// The depth gauge: the game places its marker 750 pixels above the gauge's centre at depth 0 and
// 750 below it at the map's bottom.
inline constexpr float kGaugeLength = 1500;
inline constexpr Vec2 kGaugePos{80, -20};
inline constexpr Vec2 kTrack{44, kGaugeLength};
inline constexpr Vec2 kMarker{96, 70};
inline constexpr float kMarkerX = 58;
inline constexpr Vec2 kMarkerText{150, 60};
inline constexpr float kMarkerTextX = 185;
inline constexpr Vec2 kBestLine{120, 36};
inline constexpr Vec2 kBestText{190, 50};
inline constexpr float kBestTextX = 150;
// The map's bottom depth under the gauge's foot, starting at the track's left edge.
inline constexpr Vec2 kFinalText{200, 50};
inline constexpr Vec2 kFinalTextPos{kFinalText.x / 2 - kTrack.x / 2, -kGaugeLength / 2 - 40};
// Dig counter at the bottom centre: text and icon side by side.
inline constexpr Vec2 kDigInfo{380, 110};
inline constexpr float kDigInfoBottom = 60;
inline constexpr Vec2 kDigInfoText{200, 90};
inline constexpr Vec2 kDigInfoIcon{86, 86};
// Auto-dig button in the bottom-right corner, its counter above it.
inline constexpr Vec2 kAutoDig{200, 200};
inline constexpr Vec2 kAutoDigPos{-140, 190};
inline constexpr Vec2 kAutoDigCount{150, 60};
inline constexpr float kAutoDigCountY = 120;
inline constexpr Vec2 kAutoDigVideo{90, 70};
// Under the gold: the double-earnings badge, or on a normal run the energy progress.
inline constexpr float kUnderGoldTop = 200;
// The run's total, level with the balance's pill at its right.
inline constexpr Vec2 kRunTotal{250, 90};
inline constexpr Vec2 kRunTotalPos{375, -50};
inline constexpr Vec2 kDoubleHead{320, 96};
inline constexpr Vec2 kDoubleTip{380, 64};
inline constexpr Vec2 kDoubleTipFill{364, 48};
// The digging hint of the first runs.
inline constexpr Vec2 kHint{900, 200};
inline constexpr Vec2 kHintPos{0, -430};
inline constexpr Vec2 kHand{120, 120};
inline constexpr float kHandX = 380;
// The depth line: dashes across the screen at the miner's feet (the camera keeps the miner one
// unit under the screen centre), the last piece carrying the flag and the depth.
inline constexpr float kLineY = -155;
inline constexpr int kLineDashes = 8;
inline constexpr Vec2 kDash{80, 16};
inline constexpr float kDashFirstX = -480;
inline constexpr float kDashStep = 110;
inline constexpr Vec2 kLineEnd{220, 110};
inline constexpr float kLineEndX = 420;
inline constexpr Vec2 kLineFlag{60, 80};
inline constexpr Vec2 kLineText{150, 70};
}  // namespace hud

namespace result {
// The result list board: five entries a row, three rows, above the drill's gantry (world 2.6)
// and under the top bar; its header row holds the caption and the pending gold.
inline constexpr Vec2 kBoard{980, 730};
inline constexpr Vec2 kBoardPos{0, 390};
inline constexpr Vec2 kCell{170, 186};
inline constexpr Vec2 kCellSpacing{16, 14};
inline constexpr float kBoardPadding = 24;
inline constexpr float kBoardHeader = 100;
inline constexpr Vec2 kHeader{880, 80};
inline constexpr float kHeaderY = kBoardPos.y + kBoard.y / 2 - 58;
// An entry of the list.
inline constexpr Vec2 kEntryItem{130, 130};
inline constexpr float kEntryItemY = 22;
inline constexpr Vec2 kEntryCount{170, 56};
inline constexpr float kEntryCountY = -70;
inline constexpr Vec2 kEntryTag{100, 50};
inline constexpr Vec2 kEntryTagPos{-4, -4};
// The finish panel.
inline constexpr Vec2 kPanel{920, 1060};
inline constexpr Vec2 kPanelPos{0, 40};
inline constexpr float kDepthCaptionY = 420;  // clear of the marker riding on the bar
inline constexpr Vec2 kBar{740, 70};
inline constexpr float kBarY = 240;
inline constexpr Vec2 kBarFillInset{-28, -28};
inline constexpr Vec2 kPointMarker{80, 60};
inline constexpr float kPointMarkerY = 56;
inline constexpr Vec2 kPointText{160, 56};
inline constexpr float kPointTextY = 110;
inline constexpr Vec2 kBarEndText{200, 56};
inline constexpr float kBarEndTextY = -70;
inline constexpr Vec2 kGoldLine{760, 140};
inline constexpr float kGoldLineY = 30;
inline constexpr Vec2 kGoldCoin{110, 110};
inline constexpr Vec2 kDoubleButton{600, 160};
inline constexpr float kDoubleButtonY = -190;
inline constexpr Vec2 kVideoIcon{110, 86};
inline constexpr float kVideoIconX = -215;
inline constexpr Vec2 kDoubleGold{380, 100};
inline constexpr float kDoubleGoldX = 40;
inline constexpr Vec2 kRateBadge{130, 80};
inline constexpr Vec2 kRateBadgePos{30, 30};
inline constexpr Vec2 kNormalButton{420, 120};
inline constexpr float kNormalButtonY = -385;
}  // namespace result

namespace panel {
// Popups: a dimmed screen, a panel, a ribbon with the title over the panel's top edge, a close
// button on its top-right corner.
inline constexpr Vec2 kRibbon{700, 150};
inline constexpr float kRibbonOverlap = 40;
inline constexpr Vec2 kClose{110, 110};
inline constexpr Vec2 kCloseInset{-10, -10};
inline constexpr Vec2 kButton{460, 140};
inline constexpr Vec2 kWideButton{600, 160};
inline constexpr float kButtonBottom = 60;
inline constexpr float kTextInset = 80;
}  // namespace panel

namespace settings {
inline constexpr Vec2 kPanel{860, 820};
inline constexpr float kFirstRowY = 170;
inline constexpr float kRowStep = 190;
inline constexpr Vec2 kIcon{110, 110};
inline constexpr float kIconX = -290;
inline constexpr Vec2 kCaption{300, 80};
inline constexpr float kCaptionX = -60;
inline constexpr Vec2 kSwitch{220, 100};
inline constexpr float kSwitchX = 240;
inline constexpr Vec2 kKnob{84, 84};
inline constexpr Vec2 kOffMark{60, 60};
}  // namespace settings

namespace level_up {
inline constexpr Vec2 kPanel{900, 1100};
inline constexpr Vec2 kShine{700, 700};
inline constexpr Vec2 kPicture{560, 350};
inline constexpr float kPictureY = 170;
inline constexpr Vec2 kId{600, 90};
inline constexpr float kIdY = 400;
inline constexpr Vec2 kName{760, 80};
inline constexpr float kNameY = -60;
inline constexpr Vec2 kDepth{760, 70};
inline constexpr float kDepthY = -150;
inline constexpr Vec2 kHint{800, 60};
inline constexpr float kHintY = -235;
}  // namespace level_up

namespace discover {
inline constexpr Vec2 kPanel{860, 980};
inline constexpr Vec2 kShine{560, 560};
inline constexpr Vec2 kItem{260, 260};
inline constexpr float kItemY = 150;
inline constexpr Vec2 kTag{130, 64};
inline constexpr Vec2 kTagPos{120, 270};
inline constexpr Vec2 kName{760, 80};
inline constexpr float kNameY = -90;
inline constexpr Vec2 kBonus{760, 90};
inline constexpr float kBonusY = -190;
}  // namespace discover

namespace map_screen {
inline constexpr float kScrollTop = 250;
inline constexpr float kScrollBottom = 250;
inline constexpr float kIslandStep = 420;
inline constexpr float kFirstIslandY = 250;
inline constexpr float kContentHeight = kFirstIslandY * 2 + kIslandStep * 6;
inline constexpr float kIslandX = 200;  // even maps left of the middle, odd ones right
inline constexpr Vec2 kIsland{480, 300};
inline constexpr Vec2 kButton{130, 130};
inline constexpr float kButtonY = 90;
inline constexpr Vec2 kRoad{300, 300};
inline constexpr Vec2 kTipHead{110, 110};
inline constexpr Vec2 kTipHeadPos{-130, 30};
inline constexpr Vec2 kGo{520, 150};
inline constexpr float kGoBottom = 60;
}  // namespace map_screen

namespace book {
// The pages fill the panel; their parts keep clear of the book's ribbon and close button at the
// top (kViewTop) and of the bottom edge (kViewBottom).
inline constexpr float kViewTop = 250;
inline constexpr float kViewBottom = 60;
inline constexpr Vec2 kTitle{640, 110};
inline constexpr float kTitleTop = kViewTop + 30;
inline constexpr Vec2 kNameImg{96, 96};
inline constexpr float kNameImgX = 40;
inline constexpr Vec2 kNeedCaption{800, 60};
inline constexpr float kNeedCaptionTop = kViewTop + 160;
inline constexpr Vec2 kSlot{170, 170};
inline constexpr float kSlotStep = 200;
inline constexpr float kSlotsTop = kViewTop + 230;
inline constexpr Vec2 kSlotMark{70, 70};
inline constexpr Vec2 kSlotMarkPos{-8, 8};
inline constexpr Vec2 kSlotItem{130, 130};
inline constexpr Vec2 kGrid{660, 640};
inline constexpr float kGridTop = kViewTop + 430;
inline constexpr Vec2 kGridCell{170, 170};
inline constexpr Vec2 kGridSpacing{26, 18};
inline constexpr float kGridPadding = 24;
inline constexpr Vec2 kCellItem{120, 120};
inline constexpr Vec2 kCellMark{56, 56};
inline constexpr Vec2 kAward{200, 200};
inline constexpr float kAwardBottom = kViewBottom + 200;
inline constexpr Vec2 kAwardMark{90, 90};
// The card on a card award's chest, at its top right.
inline constexpr Vec2 kAwardCard{110, 110};
inline constexpr Vec2 kAwardCardPos{20, -10};
inline constexpr Vec2 kLight{360, 360};
inline constexpr Vec2 kGet{340, 120};
inline constexpr float kGetBottom = kViewBottom + 40;
// The wear switch of a skin award, beside the award.
inline constexpr Vec2 kWear{250, 96};
inline constexpr float kWearX = 260;
inline constexpr Vec2 kWearBox{72, 72};
inline constexpr Vec2 kArrow{110, 130};
inline constexpr float kArrowX = 455;
}  // namespace book

namespace boss {
// The banner over the dig site, and its caption.
inline constexpr Vec2 kBanner{900, 300};
inline constexpr float kBannerY = 380;
inline constexpr Vec2 kBannerText{620, 120};
inline constexpr float kBannerTextY = -10;
// The countdown and the counted gold along the top, below the HUD's gauges.
inline constexpr Vec2 kTimeBox{420, 120};
inline constexpr float kTimeTop = 330;
inline constexpr Vec2 kGoldBox{560, 120};
inline constexpr float kGoldTop = 470;
inline constexpr Vec2 kCoin{96, 96};
inline constexpr Vec2 kHint{900, 90};
inline constexpr float kHintBottom = 470;
// The cave around the camera, the stone a little below the middle (world units, from the
// camera's centre); the cave's picture is 10.8 by 19.2 units and is drawn larger for tall
// screens.
inline constexpr float kCaveScale = 1.35f;
inline constexpr Vec3 kStone{0, -1.2f, 0};
inline constexpr float kStoneScale = 1.5f;
// How far the stage shakes, in world units, and for how many frames.
inline constexpr float kShake = 0.18f;
inline constexpr engine::Vec2i kShakeFrames{8, 14};
}  // namespace boss

namespace popup {
inline constexpr Vec2 kRateUs{860, 760};
inline constexpr float kRateTextY = 190;
inline constexpr int kStars = 5;
inline constexpr Vec2 kStar{110, 110};
inline constexpr float kStarStep = 130;
inline constexpr float kStarsY = 20;
inline constexpr Vec2 kOffline{860, 880};
inline constexpr Vec2 kAmount{700, 120};
inline constexpr float kAmountY = 90;
// Two lines of text over the amount.
inline constexpr float kTextLines = 2.2f;  // line heights of a two-line text box
inline constexpr float kTextOverAmountY = kAmountY + kAmount.y * 1.3f;
inline constexpr Vec2 kCardDialog{860, 800};
inline constexpr Vec2 kCardBonus{760, 700};
inline constexpr Vec2 kCardLimit{760, 600};
inline constexpr Vec2 kToast{720, 130};
inline constexpr float kToastBottom = 230;
inline constexpr Vec2 kAdHeadline{960, 160};
inline constexpr float kAdHeadlineY = 520;
inline constexpr float kAdTaglineY = 340;
inline constexpr Vec2 kAdPicture{768, 480};  // the island picture at 1.6 times its size
inline constexpr float kAdPictureY = -80;
inline constexpr Vec2 kAdChest{240, 240};
inline constexpr float kAdChestX = 260;
inline constexpr float kAdChestY = -260;
inline constexpr Vec2 kAdTag{200, 70};
inline constexpr Vec2 kCountdown{700, 90};
inline constexpr float kCountdownBottom = 180;
}  // namespace popup

}  // namespace drelmoor::content::layout
