// The popups over the start screen: settings with their three switches, the rate-us prompt, the
// offline earnings, the card balance's dialog, bonus and daily-limit popups, and the house
// advert that plays full-screen in the game's own interface.

#include <memory>
#include <string>

#include "content/main_scene/art.h"
#include "content/main_scene/curves.h"
#include "content/main_scene/layout.h"
#include "content/main_scene/screens.h"
#include "content/main_scene/ui_kit.h"
#include "engine/media/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/screens/settings/tl.h"
#include "game/screens/sound/botton_sound.h"
#include "services/cards/gp_card.h"
#include "services/cards/gpc_popups.h"
#include "toolkit/scene/anim_hide.h"
#include "toolkit/scene/scene_move_to.h"
#include "toolkit/scene/scene_scale_to.h"

namespace drelmoor::content {
namespace {

namespace L = layout;
namespace P = layout::popup;
namespace G = layout::settings;

constexpr float kKnobSpeed = 1.7f;  // the knob's glide: progress per second
constexpr float kShowAnim = 0.3f;   // seconds of the card popups' pop-in

// A two-state switch: the track (child 0), the decoration shown while off (child 1) and the
// knob (child 2), which glides from one end to the other. Switches start on.
void BuildSwitch(GameObject* panel, const std::string& name, float y) {
  // The node keeps the bare name because BuildPopupBindings looks up the TL component under
  // "settingMusic", "settingEffect" and "settingVib"; the children only add suffixes to it. Their
  // creation order fixes both their child numbers and the drawing order, so the knob must come
  // last to lie over the track.
  GameObject* sw = Node(name, panel, Place::Centered(G::kSwitch, {G::kSwitchX, y}));
  auto* button = sw->AddComponent<engine::Button>();
  sw->AddComponent<BottonSound>();
  GameObject* track = Picture(name + "Bg", sw, Place::Fill(), art::kSwitchOn);
  // The button sits on the switch's root, which has no picture of its own, so the track's image is
  // named as the graphic that shows its states.
  button->targetGraphic = track->GetComponent<engine::Image>();
  // Distance from the switch's centre to the knob's centre at either end, chosen so the knob's
  // edge meets the track's. With a track 100 wide and a knob 40 wide it is 30, and the knob then
  // reaches 30 + 20 = 50, half the track.
  const float travel = (G::kSwitch.x - G::kKnob.x) / 2;
  // The mark shares the knob's starting place at +travel, the end the knob leaves free once it has
  // glided to the other side.
  GameObject* off =
      Picture(name + "Off", sw, Place::Centered(G::kOffMark, {travel, 0}), art::kSwitchOffMark);
  off->AddComponent<SceneScaleTo>()->curve = curves::Pop();
  // Inactive to agree with the knob's starting side: the switch is built in its on state.
  off->SetActive(false);
  GameObject* knob = Picture(name + "Knob", sw, Place::Centered(G::kKnob, {travel, 0}), art::kKnob);
  auto* glide = knob->AddComponent<SceneMoveTo>();
  // The glide works in positions relative to the switch, so the same travel serves every row
  // whatever its height on the panel.
  glide->useLocal = true;
  glide->speed = kKnobSpeed;
  glide->curve = curves::Smooth();
  sw->AddComponent<TL>();
}

// `name` is the stem for the whole row: the icon and caption add suffixes, while the switch takes
// it unchanged. Renaming a row therefore also means changing the lookup in BuildPopupBindings.
void BuildSettingRow(GameObject* panel, const std::string& name, const char* icon,
                     const std::string& caption, int row) {
  // Rows are counted downwards from row 0, and y grows upwards. With a first row at 150 and a step
  // of 100, row 2 lies at 150 - 2 * 100 = -50.
  const float y = G::kFirstRowY - float(row) * G::kRowStep;
  Picture(name + "Icon", panel, Place::Centered(G::kIcon, {G::kIconX, y}), icon);
  // Left-aligned, so captions of different lengths begin at the same x beside their icons.
  Label(name + "Caption", panel, Place::Centered(G::kCaption, {G::kCaptionX, y}), caption,
        style::Aligned(style::OnPanel(style::kLarge, true), engine::TextAnchor::MiddleLeft));
  BuildSwitch(panel, name, y);
}

// The pop-in the card popups play by the state name "showAnim".
std::shared_ptr<engine::AnimatorController> ShowAnimations() {
  // No transition joins the two states, so no parameter can start the pop-in: it has to be played
  // by name. Each call returns a controller of its own, so the popups do not share one.
  auto set = std::make_shared<engine::AnimatorController>("cardPopup");
  set->AddState("idle", {}, 0, false);
  set->AddState("showAnim", {}, 0, false).scale = curves::PopIn(kShowAnim);
  return set;
}

// Puts the button in the one bottom slot that these panels share, so a panel can hold only one of
// them; a second button has to be raised above it, as "offlineDouble" is.
GameObject* BottomButton(const std::string& name, GameObject* panel, const std::string& art,
                         const std::string& caption) {
  return CaptionButton(name, panel,
                       Place::At(L::kBottom, L::panel::kButton, {0, L::panel::kButtonBottom}), art,
                       caption);
}

// Takes the text width from the panel's own image, so the panel must have an Image and a fixed
// size rather than stretched anchors. A panel 600 wide with an inset of 40 gives 520. The height
// is fixed at kTextLines lines of body text, and the callers break their lines by hand.
GameObject* PanelText(const std::string& name, GameObject* panel, float y,
                      const std::string& text) {
  const float width = panel->GetComponent<engine::Image>()->rectTransform()->sizeDelta().x;
  return Label(
      name, panel,
      Place::Centered({width - 2 * L::panel::kTextInset, P::kTextLines * style::kBody}, {0, y}),
      text, style::OnPanel(style::kBody));
}

}  // namespace

void BuildSettingsPanel(GameObject* canvas) {
  Popup p = MakePopup("settingPanel", canvas, G::kPanel, "SETTINGS");
  BuildSettingRow(p.panel, "settingMusic", art::kIconMusic, "Music", 0);
  BuildSettingRow(p.panel, "settingEffect", art::kIconSound, "Sounds", 1);
  BuildSettingRow(p.panel, "settingVib", art::kIconVibration, "Vibration", 2);
  CloseButton("settingClose", p.panel);
}

void BuildRateUsPopup(GameObject* canvas) {
  Popup p = MakePopup("rateUsPopup", canvas, P::kRateUs, "RATE US");
  // The panel slides in.
  auto* slide = p.panel->AddComponent<SceneMoveTo>();
  // The mover belongs on the panel, not on the popup's root: BuildPopupBindings fetches it from
  // "rateUsPopupPanel".
  slide->useLocal = true;
  slide->curve = curves::Bounce();
  PanelText("rateUsText", p.panel, P::kRateTextY, "Enjoying Drelmoor?\nTell the world!");
  for (int i = 0; i < P::kStars; ++i) {
    // Centres the row for any number of stars. Five would stand at -2, -1, 0, 1 and 2 steps; four
    // at -1.5, -0.5, 0.5 and 1.5, which is why the division is done in float.
    const float x = (float(i) - (P::kStars - 1) / 2.0f) * P::kStarStep;
    Picture("rateUsStar" + std::to_string(i), p.panel, Place::Centered(P::kStar, {x, P::kStarsY}),
            art::kStar);
  }
  BottomButton("rateUsRate", p.panel, art::kBtnGreen, "RATE NOW");
  CloseButton("rateUsClose", p.panel);
}

void BuildOfflinePopup(GameObject* canvas) {
  Popup p = MakePopup("offlinePopup", canvas, P::kOffline, "WELCOME BACK!");
  PanelText("offlineText", p.panel, P::kTextOverAmountY,
            "Your drill kept digging\nwhile you were away:");
  GameObject* amount =
      Node("offlineAmount", p.panel, Place::Centered(P::kAmount, {0, P::kAmountY}));
  Picture("offlineCoin", amount, Place::At(L::kLeft, L::result::kGoldCoin), art::kCoin);
  // The left inset equals the coin's width, so the number never runs under the coin. The text
  // starts empty; OffLineTipUI receives it as `total`.
  Label("offlineTotal", amount, Place::Fill(L::result::kGoldCoin.x, 0, 0, 0), "",
        style::Outlined(style::kHuge, style::kGold));
  // Three times the amount for a video.
  GameObject* triple =
      PressButton("offlineDouble", p.panel,
                  Place::At(L::kBottom, L::panel::kWideButton,
                            {0, L::panel::kButtonBottom + L::panel::kButton.y + L::kMargin}),
                  art::kBtnGreen);
  Picture("offlineDoubleVideo", triple,
          Place::Centered(L::result::kVideoIcon, {L::result::kVideoIconX, 0}), art::kIconVideo);
  Label("offlineDoubleTxt", triple,
        Place::Centered(L::result::kDoubleGold, {L::result::kDoubleGoldX, 0}), "",
        style::Outlined(style::kTitle, style::kGold));
  // This button fills the bottom slot, and the video button's offset adds this one's height and a
  // margin. With a bottom gap of 30, a height of 90 and a margin of 20, the upper button starts at
  // 140, clear of this one's top at 120.
  BottomButton("offlineNormal", p.panel, art::kBtnBlue, "COLLECT");
}

void BuildCardScreens(GameObject* canvas) {
  // The balance dialog, stretched over the entry button's parent when it opens.
  Popup dialog = MakePopup("cardDialog", canvas, P::kCardDialog, "GIFT CARD");
  // The animator must be in place before GPCDialog is wired below, because `animGP` is read back
  // from this root.
  dialog.root->AddComponent<engine::Animator>()->controller(ShowAnimations());
  PanelText("cardDialogText", dialog.panel, P::kTextOverAmountY,
            "Reach $100 and cash it\nout as a gift card.");
  GameObject* balance =
      Label("cardDialogGold", dialog.panel, Place::Centered(P::kAmount, {0, P::kAmountY}), "",
            style::Outlined(style::kHuge, style::kGold));
  GameObject* cashout = BottomButton("cardCashout", dialog.panel, art::kBtnGreen, "CASH OUT");
  GameObject* cancel = CloseButton("cardCancel", dialog.panel);
  GameObject* toast = Picture("cardToast", dialog.panel,
                              Place::At(L::kBottom, P::kToast, {0, P::kToastBottom}), art::kPill);
  // The message is not known here, so the text wraps inside the pill instead of relying on line
  // breaks written by hand.
  Label("cardToastTxt", toast, Place::Fill(L::kMargin, L::kMargin, 0, 0), "",
        style::Outlined(style::kSmall))
      ->GetComponent<engine::Text>()
      ->wrap = true;
  toast->AddComponent<AnimHide>();
  auto* message = toast->AddComponent<Toast>();
  toast->SetActive(false);
  // Added once the dialog's parts exist, since its fields point straight at them. The pointer is
  // kept for the entry button's GPCard at the end.
  auto* dia = dialog.root->AddComponent<GPCDialog>();
  dia->animGP = dialog.root->GetComponent<engine::Animator>();
  dia->cancel = cancel->GetComponent<engine::Button>();
  dia->crashout = cashout->GetComponent<engine::Button>();
  dia->toast = message;
  dia->gold = balance->GetComponent<engine::Text>();

  Popup bonus = MakePopup("cardBonusPopup", canvas, P::kCardBonus, "BONUS!");
  bonus.root->AddComponent<engine::Animator>()->controller(ShowAnimations());
  PanelText("cardBonusText", bonus.panel, P::kTextOverAmountY,
            "Lucky you! Your card\nbalance grows by:");
  GameObject* offer =
      Label("cardBonusGold", bonus.panel, Place::Centered(P::kAmount, {0, P::kAmountY}), "",
            style::Outlined(style::kHuge, style::kGold));
  GameObject* claim = BottomButton("cardBonus", bonus.panel, art::kBtnGreen, "CLAIM");

  // Built before the bonus popup's component is added, because that component holds a pointer to
  // this notice.
  Popup limit = MakePopup("cardLimitPopup", canvas, P::kCardLimit, "DAILY LIMIT");
  limit.root->AddComponent<engine::Animator>()->controller(ShowAnimations());
  // There is no amount to show here, so the text takes the amount's place on the panel.
  PanelText("cardLimitText", limit.panel, P::kAmountY, "That was today's last\ncard bonus.");
  GameObject* close = BottomButton("cardLimitClose", limit.panel, art::kBtnBlue, "OK");
  auto* notice = limit.root->AddComponent<GPCLimit>();
  notice->showed = limit.root->GetComponent<engine::Animator>();
  notice->close = close->GetComponent<engine::Button>();

  // BuildDefaultGlobal later fetches this component from "cardBonusPopup", so it has to sit on the
  // popup's root.
  auto* popup = bonus.root->AddComponent<GPCBonus>();
  popup->animGP = bonus.root->GetComponent<engine::Animator>();
  popup->gold = offer->GetComponent<engine::Text>();
  popup->bonus = claim->GetComponent<engine::Button>();
  popup->gpclimit = notice;

  // The entry button's holder (built earlier, under the popups).
  if (GameObject* entry = Find("cardEntry")) {
    // The check covers only the holder: "cardOpen" and "cardGold" are used without one and must
    // exist whenever "cardEntry" does. BuildCanvas therefore calls BuildCardEntry first, and
    // BuildRunner, which reads this GPCard, comes after the whole canvas.
    auto* card = entry->AddComponent<GPCard>();
    card->dia = dia;
    card->open = Find("cardOpen")->GetComponent<engine::Button>();
    card->gold = Find("cardGold")->GetComponent<engine::Text>();
  }
}

// BuildCanvas calls this last, which puts the advert in front of every other screen and popup.
void BuildAdvertPanel(GameObject* canvas) {
  GameObject* ad = Layer("adPanel", canvas);
  AddPicture(ad, art::kSea);
  // The whole advert takes presses: nothing under it does, and a press on it is a click on the
  // advert. It does not darken while pressed.
  auto* body = ad->AddComponent<engine::Button>();
  body->colors.pressedColor = body->colors.normalColor;
  // The house advert plays the game's own promotion.
  Label("adHeadline", ad, Place::Centered(P::kAdHeadline, {0, P::kAdHeadlineY}), "DRELMOOR",
        style::Outlined(style::kHuge, style::kGold));
  Label("adTagline", ad, Place::Centered(P::kAdHeadline, {0, P::kAdTaglineY}),
        "Dig deeper.\nFind more treasure!", style::Outlined(style::kLarge));
  Picture("adPicture", ad, Place::Centered(P::kAdPicture, {0, P::kAdPictureY}), art::kIslands[0]);
  Picture("adCoins", ad, Place::Centered(P::kAdChest, {P::kAdChestX, P::kAdChestY}), art::kChest);
  GameObject* tag = Picture(
      "adTag", ad, Place::At(L::kTopLeft, P::kAdTag, {L::kMargin, -L::kMargin}), art::kPill);
  Label("adTagTxt", tag, Place::Fill(), "AD", style::Outlined(style::kBody));
  // The countdown of a rewarded video; the advert service writes it.
  Label("adCountdown", ad, Place::At(L::kBottom, P::kCountdown, {0, P::kCountdownBottom}), "",
        style::Outlined(style::kLarge));
  // Offsets are measured from the chosen corner, so both are negative here: left and down from the
  // top right, mirroring the "AD" tag's margin at the top left.
  PressButton("adClose", ad, Place::At(L::kTopRight, L::panel::kClose, {-L::kMargin, -L::kMargin}),
              art::kBtnClose);
  ad->SetActive(false);
}

}  // namespace drelmoor::content
