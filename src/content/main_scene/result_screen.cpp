// The end of a run: the result screen ("OverUI") with the list of the run's finds, the pending
// gold and the finish panel; the full-screen fade ("FadeUI"); the popup that presents each new
// find; the map-unlocked screen.

#include "content/main_scene/art.h"
#include "content/main_scene/deferred_image.h"
#include "content/main_scene/layout.h"
#include "content/main_scene/screens.h"
#include "content/main_scene/ui_kit.h"
#include "engine/render/sprite.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "toolkit/scene/rotate.h"

namespace drelmoor::content {
namespace {

namespace L = layout;
namespace R = layout::result;

// Starts decoding the pictures of a panel the screen will show later (the finish panel while the
// run's finds fly onto the result board), so the panel's first frame does not wait for them.
class PrefetchPictures : public engine::Behaviour {
 public:
  GameObject* panel = nullptr;
  void Update(float) override {
    if (done_ || !panel) return;
    done_ = true;
    Walk(panel);
  }

 private:
  static void Walk(GameObject* o) {
    for (const auto& b : o->behaviours()) {
      // A picture read when it first shows has no sprite before then: it is read here.
      if (auto* deferred = dynamic_cast<DeferredImage*>(b.get()))
        deferred->Prefetch();
      else if (auto* image = dynamic_cast<engine::Image*>(b.get()); image && image->sprite)
        image->sprite->Prefetch();
    }
    for (const auto& child : o->children()) Walk(child.get());
  }
  bool done_ = false;
};

// The list of the run's finds: one entry per kind, laid out on a board. Its grid is the first
// child of the result screen, where the game looks for it.
void BuildResultList(GameObject* screen) {
  GameObject* board =
      Picture("overGrid", screen, Place::Centered(R::kBoard, R::kBoardPos), art::kBoard);
  auto* grid = board->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = R::kCell;
  grid->spacing = R::kCellSpacing;
  grid->padding = {R::kBoardPadding, R::kBoardPadding, R::kBoardHeader, R::kBoardPadding};
  grid->childAlignment = engine::TextAnchor::MiddleCenter;
}

// The board's header: the caption once the finds have flown in, and the gold they add up to
// while it is pending.
void BuildResultHeader(GameObject* screen) {
  GameObject* header = Node("overHeader", screen, Place::Centered(R::kHeader, {0, R::kHeaderY}));
  Label("collectTxt", header, Place::Fill(), "YOUR FINDS",
        style::Aligned(style::Outlined(style::kLarge), engine::TextAnchor::MiddleLeft))
      ->SetActive(false);
  Label(
      "addedGold", header, Place::Fill(), "",
      style::Aligned(style::Outlined(style::kTitle, style::kGold), engine::TextAnchor::MiddleRight))
      ->SetActive(false);
}

// How far down the map the run got: a bar that fills, a marker riding on it with the depth
// (its child 1), the map's bottom depth at the bar's right end.
void BuildDistanceBar(GameObject* panel) {
  Label("distanceCaption", panel,
        Place::Centered({R::kBar.x, R::kBarEndText.y}, {0, R::kDepthCaptionY}), "DEPTH REACHED",
        style::OnPanel(style::kBody, true));
  GameObject* bar =
      Picture("distanceBar", panel, Place::Centered(R::kBar, {0, R::kBarY}), art::kEnergyFrame);
  GameObject* fill = Picture("distanceFill", bar,
                             Place::Fill(-R::kBarFillInset.x / 2, -R::kBarFillInset.x / 2,
                                         -R::kBarFillInset.y / 2, -R::kBarFillInset.y / 2),
                             art::kEnergyFill);
  auto* image = fill->GetComponent<engine::Image>();
  image->fillMethod = engine::Image::FillMethod::Horizontal;
  image->fillAmount = 0;
  GameObject* point =
      Node("distancePoint", fill, Place::Centered({}, {-(R::kBar.x + R::kBarFillInset.x) / 2, 0}));
  Picture("distancePin", point, Place::Centered(R::kPointMarker, {0, R::kPointMarkerY}),
          art::kDepthMarker)
      ->localRotation(90);
  Label("distancePointTxt", point, Place::Centered(R::kPointText, {0, R::kPointTextY}), "",
        style::Outlined(style::kBody));
  Label("distanceZero", bar, Place::At(L::kBottomLeft, R::kBarEndText, {0, R::kBarEndTextY}), "0m",
        style::Aligned(style::OnPanel(style::kBody, true), engine::TextAnchor::MiddleLeft));
  Label("DistanceMaxTxt", bar, Place::At(L::kBottomRight, R::kBarEndText, {0, R::kBarEndTextY}), "",
        style::Aligned(style::OnPanel(style::kBody, true), engine::TextAnchor::MiddleRight));
}

// The run's gold, the offer to multiply it for a video (child 1: the multiplied amount; the
// button pulses on its own) and the plain continue button.
void BuildFinishPanel(GameObject* screen) {
  GameObject* panel =
      Picture("finishPanel", screen, Place::Centered(R::kPanel, R::kPanelPos), art::kPanel);
  Ribbon("finishTitle", panel, "RUN OVER!");
  BuildDistanceBar(panel);

  GameObject* gold = Node("finishGold", panel, Place::Centered(R::kGoldLine, {0, R::kGoldLineY}));
  Picture("finishCoin", gold, Place::At(L::kLeft, R::kGoldCoin), art::kCoin);
  Label("OverText", gold, Place::Fill(R::kGoldCoin.x, 0, 0, 0), "",
        style::Outlined(style::kHuge, style::kGold));

  GameObject* twice =
      PressButton("overDouble", panel, Place::Centered(R::kDoubleButton, {0, R::kDoubleButtonY}),
                  art::kBtnGreen, false);
  Picture("overDoubleVideo", twice, Place::Centered(R::kVideoIcon, {R::kVideoIconX, 0}),
          art::kIconVideo);
  Label("overDoubleGold", twice, Place::Centered(R::kDoubleGold, {R::kDoubleGoldX, 0}), "",
        style::Outlined(style::kTitle, style::kGold));
  GameObject* rate = Picture(
      "overRate", twice, Place::At(L::kTopRight, R::kRateBadge, R::kRateBadgePos), art::kBadgeRed);
  Label("overRateTxt", rate, Place::Fill(), "", style::Outlined(style::kBody));

  CaptionButton("overNormal", panel, Place::Centered(R::kNormalButton, {0, R::kNormalButtonY}),
                art::kBtnBlue, "COLLECT");
  panel->SetActive(false);
}

}  // namespace

void BuildResultScreen(GameObject* canvas) {
  GameObject* screen = Layer("OverUI", canvas);
  BuildResultList(screen);
  BuildResultHeader(screen);
  // The result screen's own dimming behind the finish panel and the discovery popups.
  GameObject* dim = Layer("overBackdrop", screen);
  AddBlock(dim, style::kDim);
  dim->SetActive(false);
  BuildFinishPanel(screen);
  screen->AddComponent<PrefetchPictures>()->panel = Find("finishPanel");
  screen->SetActive(false);
}

void BuildFadeUI(GameObject* canvas) {
  GameObject* fade = Layer("FadeUI", canvas);
  // The game sets its opacity every frame while a fade runs.
  AddBlock(fade, style::kBlack);
  fade->SetActive(false);
}

void BuildDiscoverPanel(GameObject* canvas) {
  namespace D = layout::discover;
  GameObject* panel = Picture("discoverPanel", canvas, Place::Centered(D::kPanel), art::kPanel);
  Ribbon("discoverTitle", panel, "NEW FIND!");
  GameObject* shine =
      Picture("discoverShine", panel, Place::Centered(D::kShine, {0, D::kItemY}), art::kShine);
  shine->AddComponent<Rotate>();
  // The find's picture and its tag; the game sets both for each find.
  Node("discoverItem", panel, Place::Centered(D::kItem, {0, D::kItemY}))
      ->AddComponent<engine::Image>();
  Picture("discoverTag", panel, Place::Centered(D::kTag, D::kTagPos), art::kNewTag);
  Label("discoverName", panel, Place::Centered(D::kName, {0, D::kNameY}), "",
        style::OnPanel(style::kTitle, true));
  Label("discoverBonus", panel, Place::Centered(D::kBonus, {0, D::kBonusY}), "",
        style::Outlined(style::kTitle, style::kGold));
  CaptionButton("discoverContinue", panel,
                Place::At(L::kBottom, L::panel::kButton, {0, L::panel::kButtonBottom}),
                art::kBtnGreen, "CONTINUE");
  panel->SetActive(false);
}

void BuildLevelUpScreen(GameObject* canvas) {
  namespace U = layout::level_up;
  Popup p = MakePopup("lvUpScreen", canvas, U::kPanel, "NEW MINE!");
  GameObject* shine =
      Picture("lvUpShine", p.panel, Place::Centered(U::kShine, {0, U::kPictureY}), art::kShine);
  shine->AddComponent<Rotate>();
  Label("lvUpId", p.panel, Place::Centered(U::kId, {0, U::kIdY}), "",
        style::OnPanel(style::kTitle, true));
  // The new map's picture; the game shows the unlocked map's.
  Picture("lvUpPicture", p.panel, Place::Centered(U::kPicture, {0, U::kPictureY}),
          art::kIslands[1]);
  Label("lvUpName", p.panel, Place::Centered(U::kName, {0, U::kNameY}), "",
        style::Outlined(style::kTitle, style::kGold));
  Label("lvUpDepth", p.panel, Place::Centered(U::kDepth, {0, U::kDepthY}), "",
        style::OnPanel(style::kBody, true));
  // The first unlock only: a line that the new map's upgrades start afresh (the game's feel).
  Label("lvUpHint", p.panel, Place::Centered(U::kHint, {0, U::kHintY}), "",
        style::Outlined(style::kSmall, style::kCream))
      ->SetActive(false);
  CaptionButton("lvUpContinue", p.panel,
                Place::At(L::kBottom, L::panel::kButton, {0, L::panel::kButtonBottom}),
                art::kBtnGreen, "LET'S DIG!");
}

}  // namespace drelmoor::content
