/*
 * Runs the card reward popups, from asking the server for a bonus to paying it into the balance
 * kept by GPCard. An attempt raises today's count and sends a request; the answer either hides the
 * bonus popup or fills in an amount and shows it. The claim button then pays that amount. Awake
 * has to run before the buttons respond, and it binds them once however often it is called.
 */
#include "services/cards/gpc_popups.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/http_helper.h"
#include "engine/ui/rect_transform.h"
#include "services/cards/card_status.h"
#include "services/cards/gp_card.h"
#include "toolkit/scene/anim_hide.h"

namespace drelmoor {
namespace {

constexpr const char* kShowAnim = "showAnim";
// The balance the cash-out asks for.
constexpr float kCashOutAt = 100;

void Play(const engine::Ref<engine::Animator>& animator) {
  if (engine::Animator* a = animator.get()) a->Play(kShowAnim);
}

// A uniform float in [0, 100) from the game's random source.
float Roll() {
  // The top 24 bits give steps of 100 / 2^24, so even the largest draw stays below 100 after
  // rounding to float.
  const uint64_t bits = engine::Engine::Get().random().NextBits() >> 40;  // 24 bits
  return static_cast<float>(static_cast<double>(bits) * (100.0 / double(1 << 24)));
}

// The amount as the general number format writes it: 0.5 as "0.5", 2 as "2".
std::string General(float v) {
  char text[64];
  // Seven significant digits hide float noise: 0.1f prints as 0.1, not 0.1000000015.
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(v));
  return text;
}

}  // namespace

// --- GPCLimit ---

void GPCLimit::Show() {
  gameObject()->SetActive(true);
  Play(showed);
}

void GPCLimit::Awake() {
  if (bound_) return;
  if (engine::Button* b = close.get()) {
    // Set only once a button is found, so an Awake without one can still bind later.
    bound_ = true;
    engine::GameObject* self = gameObject();
    b->onClick.AddListener([self] { self->SetActive(false); });
  }
}

// --- GPCBonus ---

GPCBonus* GPCBonus::current = nullptr;

void GPCBonus::Awake() {
  current = this;
  if (bound_) return;
  if (engine::Button* b = bonus.get()) {
    bound_ = true;
    // The listener holds a weak handle because it captures a raw `this`, which must not be used
    // after OnDestroy.
    std::weak_ptr<bool> alive = alive_;
    b->onClick.AddListener([this, alive] {
      if (!alive.expired()) Claim();
    });
  }
}

void GPCBonus::OnDestroy() {
  // Drops the only strong reference, so late clicks and server answers find their handle expired
  // and do nothing.
  alive_.reset();
  // A newer popup may already have taken the slot; its registration must stay.
  if (current == this) current = nullptr;
}

void GPCBonus::Open() {
  GPCard::TodayCount(GPCard::TodayCount() + 1);
  std::weak_ptr<bool> alive = alive_;
  engine::HttpHelper::Get(GPCard::PackageUrl(), [this, alive](const engine::HttpResponse& a) {
    if (!alive.expired()) OnStatus(a);
  });
}

void GPCBonus::OnStatus(const engine::HttpResponse& answer) {
  CardStatus status;
  std::string error;
  if (!answer.ok) {
    engine::Log("GPCBonus: the card service did not answer: " + answer.error);
    return Hide();
  }
  if (!ReadCardStatus(answer.body, status, error)) {
    engine::Log("GPCBonus: the card service's answer is malformed: " + error);
    return Hide();
  }
  if (!status.open()) return Hide();
  // Read when the answer arrives, so it includes attempts opened since this one was sent.
  const int today = GPCard::TodayCount();
  // A chance of 100 always passes, as the roll stays below 100. A lost roll keeps the attempt
  // counted.
  if (Roll() > static_cast<float>(status.Chance(today))) return Hide();
  // A limit of 0 means no limit. With limit 5, a sixth attempt that wins its roll is refused and
  // the count returns to 5.
  if (status.limit != 0 && status.limit < today) {
    GPCard::TodayCount(today - 1);
    if (GPCLimit* limit = gpclimit.get()) limit->Show();
    return Hide();
  }
  const auto reward = status.Reward(GPCard::Count());
  // No reward for this claim number means no offer, though the attempt stays counted.
  if (!reward) return Hide();
  currGold = static_cast<float>(*reward);
  if (engine::Text* label = gold.get()) label->text = General(currGold);
  gameObject()->SetActive(true);
  Play(animGP);
}

void GPCBonus::Claim() {
  GPCard::Gold(GPCard::Gold() + currGold);
  Hide();
  // Runs before the claim number moves on, so the callback still sees the old GPCard::Count().
  if (onClose) onClose();
  GPCard::Count(GPCard::Count() + 1);
}

void GPCBonus::Hide() {
  gameObject()->SetActive(false);
}

// --- Toast ---

std::string Toast::Message(float balance) {
  char amount[64];
  // A balance at or past $100 is missing nothing (never a negative sum).
  const double missing = std::max(0.0, static_cast<double>(kCashOutAt) - balance);
  std::snprintf(amount, sizeof amount, "%.2f", missing);
  return std::string("Not enough $100, play and earn $") + amount + " or more";
}

void Toast::Show() {
  engine::GameObject* self = gameObject();
  // The children are looked up on the first Show only; later calls reuse the handles.
  if (!found_) {
    found_ = true;
    bg = self->GetComponentInChildren<engine::Image>(true);
    text = self->GetComponentInChildren<engine::Text>(true);
  }
  self->SetActive(true);
  if (engine::Text* t = text.get()) t->text = Message(GPCard::Gold());
  if (auto* hide = self->GetComponent<AnimHide>()) {
    std::vector<engine::Ref<engine::Graphic>> shown;
    if (engine::Image* i = bg.get()) shown.emplace_back(i);
    if (engine::Text* t = text.get()) shown.emplace_back(t);
    hide->Run([self] { self->SetActive(false); }, std::move(shown));
  }
}

// --- GPCDialog ---

void GPCDialog::Awake() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* self = gameObject();
  if (engine::Button* b = cancel.get()) b->onClick.AddListener([self] { self->SetActive(false); });
  if (engine::Button* b = crashout.get()) {
    // The handle is copied at binding time: a toast assigned to the field later is not seen by
    // this button.
    engine::Ref<Toast> t = toast;
    b->onClick.AddListener([t] {
      if (Toast* shown = t.get()) shown->Show();
    });
  }
}

void GPCDialog::Open() {
  engine::GameObject* self = gameObject();
  self->SetActive(true);
  Play(animGP);
  if (auto* rect = self->GetComponent<engine::RectTransform>())
    rect->Set({0, 0}, {1, 1}, rect->pivot(), {0, 0}, {0, 0});
  // Appended, not "$" + temporary: GCC 12 at -O3 warns falsely (-Wrestrict) on that form.
  if (engine::Text* label = gold.get()) label->text = std::string("$").append(GPCard::GoldStr());
}

}  // namespace drelmoor
