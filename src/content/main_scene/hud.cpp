// The in-run HUD ("GameUI"): the depth gauge down the left edge, the dig counter at the bottom,
// the auto-dig button in the corner, the double-earnings badge or the energy progress under the
// gold, the run's total beside the gold, and the digging hint of the first runs. And the depth
// line drawn at the miner's feet when a run ends ("OverLine").

#include <string>

#include "content/main_scene/art.h"
#include "content/main_scene/layout.h"
#include "content/main_scene/screens.h"
#include "content/main_scene/ui_kit.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/screens/feel/run_total_label.h"

namespace drelmoor::content {
namespace {

namespace L = layout;
namespace H = layout::hud;

// The gauge's origin is its middle: the game slides the depth marker from 750 pixels above it
// (the surface) to 750 below it (the map's bottom) and puts the best-depth marker on it.
void BuildDepthGauge(GameObject* hud) {
  GameObject* gauge = Node("depthGauge", hud, Place::At(L::kLeft, {}, H::kGaugePos));
  Picture("depthTrack", gauge, Place::Centered(H::kTrack), art::kDepthTrack);

  GameObject* best = Node("depthBest", gauge, Place::Centered({}, {0, H::kGaugeLength / 2}));
  Picture("depthBestLine", best, Place::Centered(H::kBestLine), art::kDepthBest);
  Label(
      "depthBestTxt", best, Place::Centered(H::kBestText, {H::kBestTextX, 0}), "",
      style::Aligned(style::Outlined(style::kSmall, style::kGold), engine::TextAnchor::MiddleLeft));
  best->SetActive(false);

  GameObject* moved = Node("depthMoved", gauge, Place::Centered({}, {0, H::kGaugeLength / 2}));
  Picture("depthMarker", moved, Place::Centered(H::kMarker, {H::kMarkerX, 0}), art::kDepthMarker);
  Label("depthMovedTxt", moved, Place::Centered(H::kMarkerText, {H::kMarkerTextX, 0}), "",
        style::Aligned(style::Outlined(style::kLarge), engine::TextAnchor::MiddleLeft));

  Label("depthFinalTxt", gauge, Place::Centered(H::kFinalText, H::kFinalTextPos), "",
        style::Aligned(style::Outlined(style::kSmall), engine::TextAnchor::MiddleLeft));
}

// The digs used and allowed beside a pickaxe. The game centres the pair on the counter's
// origin every frame, after the text's width; the label's rectangle follows its text.
void BuildDigCounter(GameObject* hud) {
  GameObject* counter =
      Node("digInfo", hud, Place::At(L::kBottom, H::kDigInfo, {0, H::kDigInfoBottom}));
  AddPicture(counter, art::kPill);
  GameObject* text = Label("digInfoTxt", counter, Place::Centered(H::kDigInfoText), "",
                           style::Outlined(style::kLarge));
  text->AddComponent<engine::ContentSizeFitter>()->horizontalFit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  Picture("digInfoImg", counter, Place::Centered(H::kDigInfoIcon, {H::kDigInfoText.x / 2, 0}),
          art::kIconDig);
}

// The auto-dig button pulses on its own, so it does not also grow when pressed.
void BuildAutoDig(GameObject* hud) {
  GameObject* button =
      PressButton("autoDig", hud, Place::At(L::kBottomRight, H::kAutoDig, H::kAutoDigPos),
                  art::kAutoDig, false);
  GameObject* count =
      Picture("autoDigCount", button, Place::Centered(H::kAutoDigCount, {0, H::kAutoDigCountY}),
              art::kPill);
  Label("autoDigLimit", count, Place::Fill(), "", style::Outlined(style::kSmall));
  Picture("autoDigVideo", button, Place::Centered(H::kAutoDigVideo, {0, H::kAutoDigCountY}),
          art::kIconVideo)
      ->SetActive(false);
}

// Under the gold: "x2" on a double-earnings run, else the energy gathered towards the next one.
// The game sets the progress bar's width from the share of the bar it fills.
void BuildUnderGold(GameObject* hud) {
  GameObject* badge = Picture(
      "DoubleHead", hud, Place::At(L::kTop, H::kDoubleHead, {0, -H::kUnderGoldTop}), art::kRibbon);
  Label("doubleHeadTxt", badge, Place::Fill(), "x2 GOLD!",
        style::Outlined(style::kBody, style::kGold));
  badge->SetActive(false);

  GameObject* tip =
      Node("doubleTip", hud, Place::At(L::kTop, H::kDoubleTip, {0, -H::kUnderGoldTop}));
  Picture("doubleTipBg", tip, Place::Fill(), art::kEnergyFrame);
  const float inset = (H::kDoubleTip.x - H::kDoubleTipFill.x) / 2;
  Picture("doubleTipFg", tip, Place::At(L::kLeft, H::kDoubleTipFill, {inset, 0}), art::kEnergyFill);
  Label("doubleTipTxt", tip, Place::Fill(), "", style::Outlined(style::kSmall));
  tip->SetActive(false);
}

// Beside the balance: the gold this run's labels have brought in so far; the game counts it as
// each label lands.
void BuildRunTotal(GameObject* hud) {
  GameObject* total =
      Picture("runTotal", hud, Place::At(L::kTop, H::kRunTotal, H::kRunTotalPos), art::kPill);
  Label("runTotalTxt", total, Place::Fill(), "", style::Outlined(style::kBody, style::kGold))
      ->GetComponent<engine::Text>()
      ->raycastTarget(false);
  total->GetComponent<engine::Image>()->raycastTarget(false);
  total->AddComponent<RunTotalLabel>();
}

void BuildDigHint(GameObject* hud) {
  GameObject* hint = Node("digHint", hud, Place::Centered(H::kHint, H::kHintPos));
  Label("digHintTxt", hint, Place::Fill(), "Tap left or right\nto dig!",
        style::Outlined(style::kLarge));
  Picture("digHintLeft", hint, Place::Centered(H::kHand, {-H::kHandX, 0}), art::kIconHand);
  GameObject* right =
      Picture("digHintRight", hint, Place::Centered(H::kHand, {H::kHandX, 0}), art::kIconHand);
  right->localScale({-1, 1, 1});
  hint->SetActive(false);
}

}  // namespace

void BuildHud(GameObject* canvas) {
  GameObject* hud = Layer("GameUI", canvas);
  BuildDepthGauge(hud);
  BuildDigCounter(hud);
  BuildAutoDig(hud);
  BuildUnderGold(hud);
  BuildRunTotal(hud);
  BuildDigHint(hud);
  hud->SetActive(false);
}

void BuildOverLine(GameObject* canvas) {
  GameObject* line =
      Node("OverLine", canvas, Place::Centered({L::kScreenWidth, H::kLineEnd.y}, {0, H::kLineY}));
  for (int i = 0; i < H::kLineDashes; ++i) {
    GameObject* dash =
        Node("overLineDash" + std::to_string(i), line,
             Place::Centered(H::kDash, {H::kDashFirstX + float(i) * H::kDashStep, 0}));
    AddPicture(dash, art::kDash);
    dash->SetActive(false);
  }
  // The last segment: the flag (child 0) and the depth reached (child 1).
  GameObject* end = Node("overLineEnd", line, Place::Centered(H::kLineEnd, {H::kLineEndX, 0}));
  Picture("overLineMax", end, Place::At(L::kLeft, H::kLineFlag), art::kFlag);
  Label(
      "overLineTxt", end, Place::At(L::kRight, H::kLineText), "",
      style::Aligned(style::Outlined(style::kLarge, style::kLine), engine::TextAnchor::MiddleLeft));
  end->SetActive(false);
}

}  // namespace drelmoor::content
