// The feel layer, over every screen and popup: the coins that fly to the balance when gold is
// booked and the behaviour that counts the balance up, the sparks of a purchase and the
// behaviour that pops the upgrade's effect and counts its price, and the first-run callouts. Built
// after the runner, so its behaviours run after each world frame.

#include <string>

#include "content/main_scene/art.h"
#include "content/main_scene/layout.h"
#include "content/main_scene/screens.h"
#include "content/main_scene/ui_kit.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/screens/feel/balance_counter.h"
#include "game/screens/feel/hints.h"
#include "game/screens/feel/purchase_pop.h"

namespace drelmoor::content {
namespace {

namespace F = layout::feel;

// A picture that shows, never takes a press: taps go through it to what lies below.
GameObject* Decoration(const std::string& name, GameObject* parent, const Place& place,
                       const std::string& art) {
  GameObject* o = Picture(name, parent, place, art);
  if (auto* image = o->GetComponent<engine::Image>()) image->raycastTarget(false);
  o->SetActive(false);
  return o;
}

void BuildBalanceCounter(GameObject* layer) {
  auto* counter = layer->AddComponent<BalanceCounter>();
  counter->label = Find("GoldTxt");
  counter->target = Find("goldCoin");
  for (int i = 0; i < F::kCoins; ++i)
    counter->coins.emplace_back(
        Decoration("feelCoin" + std::to_string(i), layer, Place::Centered(F::kCoin), art::kCoin));
  // The payers, the one on top first.
  for (const char* source :
       {"offlinePopup", "discoverPanel", "collectPanel", "lvUpScreen", "finishPanel"})
    counter->sources.emplace_back(Find(source));
}

void BuildPurchasePop(GameObject* layer) {
  GameObject* burst = Layer("feelPurchase", layer);
  auto* pop = burst->AddComponent<PurchasePop>();
  for (int i = 0; i < kPropCount; ++i) {
    const std::string n = std::to_string(i);
    pop->buttons[i] = Find("propBtn" + n);
    pop->effects[i] = Find("propEffect" + n);
    pop->prices[i] = Find("propPrice" + n);
  }
  for (int i = 0; i < F::kSparks; ++i)
    pop->sparks.emplace_back(Decoration("feelSpark" + std::to_string(i), burst,
                                        Place::Centered(F::kSpark), art::kSparkle));
}

// The callouts draw over everything and take no press; the ring under the callout.
void BuildHints(GameObject* layer) {
  GameObject* holder = Layer("feelHints", layer);
  auto* hints = holder->AddComponent<Hints>();
  hints->ring = Decoration("hintRing", holder, Place::Centered(F::kRing), art::kRing);
  hints->arrow = Decoration("hintArrow", holder, Place::Centered(F::kArrow), art::kHintArrow);
  GameObject* callout =
      Decoration("hintCallout", holder, Place::Centered(F::kCallout), art::kCallout);
  Label("hintTxt", callout, Place::Centered(F::kCalloutText), "",
        style::OnPanel(style::kSmall, true))
      ->GetComponent<engine::Text>()
      ->raycastTarget(false);
  hints->callout = callout;
  hints->hand = Decoration("hintHand", holder, Place::Centered(F::kHand), art::kIconHand);
  hints->newMapLine = Find("lvUpHint");

  hints->startScreen = Find("StartUI");
  hints->hud = Find("GameUI");
  hints->meter = Find("meterDial");
  hints->energy = Find("energy");
  hints->autoDig = Find("autoDig");
  hints->newMapScreen = Find("lvUpScreen");
  for (int i = 0; i < kPropCount; ++i) hints->props[i] = Find("propBtn" + std::to_string(i));
  for (const char* cover : {"mapScreen", "settingPanel", "rateUsPopup", "offlinePopup",
                            "collectPanel", "discoverPanel", "lvUpScreen", "OverUI", "bossScreen",
                            "adPanel", "cardDialog", "cardBonusPopup", "cardLimitPopup"})
    hints->covers.emplace_back(Find(cover));
}

}  // namespace

void BuildFeel(GameObject* canvas) {
  GameObject* layer = Layer("feelLayer", canvas);
  BuildBalanceCounter(layer);
  BuildPurchasePop(layer);
  BuildHints(layer);
}

}  // namespace drelmoor::content
