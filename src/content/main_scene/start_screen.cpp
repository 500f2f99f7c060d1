// The start screen: the gold along the top, the start button under the power meter, the book,
// map and settings buttons, the three upgrade buttons along the bottom; and the pieces of the
// run start that stay up after the start screen has gone (the energy bar, the grade bubble, the
// bonus depth).

#include <string>

#include "content/main_scene/art.h"
#include "content/main_scene/curves.h"
#include "content/main_scene/layout.h"
#include "content/main_scene/screens.h"
#include "content/main_scene/ui_kit.h"
#include "engine/core/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/screens/collection/tip_check.h"
#include "toolkit/scene/btn_on_tap.h"
#include "toolkit/scene/scene_scale_to.h"

namespace drelmoor::content {
namespace {

namespace L = layout;
namespace S = layout::start;
namespace T = layout::top_bar;

// Shrinks its label evenly while the text is wider than the label's rectangle, so a long amount
// stays inside its box; full size again once it fits.
class ShrinkToFit : public engine::Behaviour {
 public:
  void LateUpdate(float /*dt*/) override {
    auto* text = gameObject()->GetComponent<engine::Text>();
    auto* rect = engine::RectTransform::Of(gameObject());
    if (!text || !rect) return;
    const float room = rect->size().x;
    const float needed = text->preferredWidth();
    const float s = needed > room && needed > 0 ? room / needed : 1.0f;
    gameObject()->localScale({s, s, 1});
  }
};

// An upgrade button by upgrade id: title, icon, the current effect, the price (or the advert
// icon of a free-upgrade offer) and the red marker with how many further levels the gold pays.
// The game writes the effect, the price and the count.
void BuildPropButton(GameObject* parent, int id, const std::string& title, const char* icon) {
  const std::string n = std::to_string(id);
  GameObject* button = PressButton(
      "propBtn" + n, parent,
      Place::At(L::kBottom, S::kPropButton, {float(id - 1) * S::kPropSpacing, S::kPropBottom}),
      art::kPropButton);
  Label("propTitle" + n, button, Place::At(L::kTop, S::kPropTitle, {0, -S::kPropTitleTop}), title,
        style::Outlined(style::kBody));
  Picture("propIcon" + n, button, Place::Centered(S::kPropIcon, {0, S::kPropIconY}), icon);
  Label("propEffect" + n, button, Place::Centered(S::kPropEffect, {0, S::kPropEffectY}), "",
        style::Outlined(style::kBody, style::kCream));
  Label("propPrice" + n, button, Place::At(L::kBottom, S::kPropPrice, {0, S::kPropPriceBottom}), "",
        style::Outlined(style::kLarge, style::kGold))
      ->AddComponent<ShrinkToFit>();
  Picture("propAd" + n, button, Place::At(L::kBottom, S::kPropAd, {0, S::kPropPriceBottom}),
          art::kIconVideo)
      ->SetActive(false);
  GameObject* red = Picture("propRed" + n, button,
                            Place::At(L::kTopRight, S::kPropRed, S::kPropRedPos), art::kBadgeRed);
  Label("propLast" + n, red, Place::Fill(), "", style::Outlined(style::kSmall));
  red->SetActive(false);
}

}  // namespace

void BuildTopBar(GameObject* canvas) {
  GameObject* bar = Node("TopBar", canvas, Place::TopBand(T::kHeight, T::kTopGap));
  GameObject* pill = Picture("goldPill", bar, Place::Centered(T::kGoldPill), art::kPill);
  Picture("goldCoin", pill, Place::At(L::kLeft, T::kCoin, {T::kCoinInset, 0}), art::kCoin);
  // The balance; the HUD writes it every frame.
  Label(
      "GoldTxt", pill, Place::At(L::kLeft, T::kGoldText, {T::kGoldTextInset, 0}), "",
      style::Aligned(style::Outlined(style::kLarge, style::kGold), engine::TextAnchor::MiddleLeft))
      ->AddComponent<ShrinkToFit>();
}

void BuildCardEntry(GameObject* canvas) {
  // A full-screen layer over the top bar: the balance dialog opens stretched over it.
  GameObject* entry = Layer("cardEntry", canvas);
  GameObject* bar = Node("cardBar", entry, Place::TopBand(T::kHeight, T::kTopGap));
  // The card balance's entry button: shown while the reward service is open.
  GameObject* card =
      PressButton("cardOpen", bar, Place::At(L::kLeft, T::kCard, {L::kMargin, 0}), art::kPill);
  Picture("cardIcon", card, Place::At(L::kLeft, T::kCardIcon, {T::kCoinInset, 0}), art::kIconCard);
  Label("cardGold", card, Place::At(L::kRight, T::kCardText, {-T::kCoinInset, 0}), "",
        style::Aligned(style::Outlined(style::kBody), engine::TextAnchor::MiddleRight))
      ->AddComponent<ShrinkToFit>();
  card->SetActive(false);
}

void BuildStartScreen(GameObject* canvas) {
  GameObject* screen = Layer("StartUI", canvas);

  // The start button fires as soon as it is pressed down: the needle stops where it is.
  GameObject* start =
      CaptionButton("startBtn", screen, Place::Centered(S::kStartButton, S::kStartButtonPos),
                    art::kStartButton, "DIG!", style::Outlined(style::kTitle + 8));
  start->AddComponent<BtnOnTap>();

  GameObject* settings = PressButton(
      "settingOpen", screen, Place::At(L::kTopRight, T::kSettings, {-L::kMargin, -T::kTopGap}),
      art::kBtnRound);
  Picture("settingOpenIcon", settings, Place::Centered(S::kSideIcon), art::kIconSettings);

  GameObject* book =
      IconButton("collectBtn", screen,
                 Place::At(L::kTopLeft, S::kSideButton, {L::kMargin, -S::kSideButtonTop}),
                 art::kIconBook, "BOOK");
  // The book's notification dot: a page can be claimed.
  GameObject* dot =
      Picture("collectDot", book, Place::At(L::kTopRight, S::kDot, S::kPropRedPos), art::kDot);
  dot->SetActive(false);
  book->AddComponent<TipCheck>()->point = dot;
  IconButton("mapOpen", screen,
             Place::At(L::kTopRight, S::kSideButton, {-L::kMargin, -S::kSideButtonTop}),
             art::kIconMap, "MAP");

  BuildPropButton(screen, 0, "DEPTH", art::kIconHole);
  BuildPropButton(screen, 1, "DIGS", art::kIconDig);
  BuildPropButton(screen, 2, "OFFLINE", art::kIconOffline);
}

void BuildRunStartUI(GameObject* canvas) {
  // The energy bar: it fills after the press; a full bar makes the run a double-earnings run.
  GameObject* energy =
      Picture("energy", canvas, Place::Centered(S::kEnergy, S::kStartButtonPos), art::kEnergyFrame);
  GameObject* fill = Picture("energyFill", energy,
                             Place::Fill(-S::kEnergyFillInset.x / 2, -S::kEnergyFillInset.x / 2,
                                         -S::kEnergyFillInset.y / 2, -S::kEnergyFillInset.y / 2),
                             art::kEnergyFill);
  auto* bar = fill->GetComponent<engine::Image>();
  bar->fillMethod = engine::Image::FillMethod::Horizontal;
  bar->fillOrigin = engine::Image::kOriginLeft;
  bar->fillAmount = 0;
  Picture("energyBolt", energy, Place::At(L::kLeft, S::kEnergyBolt, {S::kEnergyBoltX, 0}),
          art::kIconBolt);
  Label("energyPercent", energy, Place::Fill(), "", style::Outlined(style::kLarge));
  energy->SetActive(false);

  // The grade word ("perfect!") in a bubble beside the dial; the game colours the word.
  GameObject* bubble =
      Picture("gradeBubble", canvas, Place::Centered(S::kBubble, S::kBubblePos), art::kBubble);
  Label("gradeWord", bubble, Place::Fill(0, 0, 0, S::kBubbleTail), "",
        style::Outlined(style::kLarge));
  bubble->SetActive(false);

  // The bonus depth ("+5M") beside the lift. It stays active; hiding it scales it to nothing.
  GameObject* tip = Label("meterTip", canvas, Place::Centered(S::kMeterTip, S::kMeterTipPos), "",
                          style::Outlined(style::kTitle, style::kGold));
  tip->localScale({0, 0, 1});
  tip->AddComponent<SceneScaleTo>()->curve = curves::Pop();
}

}  // namespace drelmoor::content
