/*
 * Keeps the card balance and counters in the store and runs the scene's entry button. Awake
 * registers with the server, Start shows the balance and asks for the service's status, and
 * OnStatus turns the answer into remoteActive. Update then combines that flag with localActive to
 * show or hide the button. Callbacks that use the object hold a weak copy of alive_, so they do
 * nothing once OnDestroy has run.
 */
#include "services/cards/gp_card.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/http_helper.h"
#include "engine/platform/store.h"
#include "engine/ui/rect_transform.h"
#include "services/cards/card_state_dump.h"
#include "services/cards/card_status.h"
#include "services/cards/gpc_popups.h"

namespace drelmoor {
namespace {

engine::Store* TheStore() {
  return engine::Engine::Exists() ? engine::Engine::Get().store() : nullptr;
}

}  // namespace

std::function<void(float)> GPCard::onSet;
GPCard* GPCard::current = nullptr;

std::string GPCard::BaseUrl() {
  std::string base = engine::Engine::Get().settings().GetString("cards.baseUrl");
  while (!base.empty() && base.back() == '/') base.pop_back();
  // Trailing slashes are removed because callers append paths that begin with one.
  return base;
}

std::string GPCard::PackageUrl() {
  return BaseUrl() + "/v3/package/" + kPackage;
}

bool GPCard::Enabled() {
  return engine::Engine::Get().settings().GetBool("cards.enabled", true);
}

float GPCard::Gold() {
  engine::Store* s = TheStore();
  return s ? s->GetFloat(kGoldKey, 0) : 0;
}

void GPCard::Gold(float value) {
  if (engine::Store* s = TheStore()) s->SetFloat(kGoldKey, value);
  // Invoked even without a store, so the label can show a value that was not saved.
  if (onSet) onSet(value);
}

int GPCard::Count() {
  engine::Store* s = TheStore();
  return s ? s->GetInt(kCountKey, 1) : 1;
}

void GPCard::Count(int value) {
  if (engine::Store* s = TheStore()) s->SetInt(kCountKey, value);
}

int GPCard::TodayCount() {
  engine::Store* s = TheStore();
  if (!s) return 0;
  const int today = engine::Engine::Get().deviceClock().LocalDayOfYear();
  // Reading can write: if the saved day is 45 and today is 46, the day is updated and the old
  // count deleted, so 0 is returned.
  if (s->GetInt(kYesterdayKey, 0) != today) {
    s->SetInt(kYesterdayKey, today);
    s->DeleteKey(kTodayCountKey);
  }
  return s->GetInt(kTodayCountKey, 0);
}

void GPCard::TodayCount(int value) {
  if (engine::Store* s = TheStore()) s->SetInt(kTodayCountKey, value);
}

std::string GPCard::GoldStr() {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(Gold()));
  return text;
}

std::string GPCard::RegistrationBody(const std::string& deviceId, float balance) {
  // Cents, truncated toward zero; a balance too large for the counter is capped, not wrapped.
  double cents = std::trunc(static_cast<double>(balance) * 100.0);
  // Must come before the cast, since converting NaN to an integer is undefined. Infinity also
  // becomes 0 here and does not reach the cap.
  if (!std::isfinite(cents)) cents = 0;
  cents = std::clamp(cents, -9.0e15, 9.0e15);
  // The ordered type keeps the fields in the order they are added. A balance of 12.5 is sent as
  // 1250.
  nlohmann::ordered_json body;
  body["device_id"] = deviceId;
  body["package"] = kPackage;
  body["gold_coin"] = static_cast<long long>(cents);
  return body.dump();
}

std::string GPCard::NewDeviceId() {
  std::random_device seed;
  std::mt19937_64 bits((static_cast<uint64_t>(seed()) << 32) ^ seed());
  unsigned char b[16];
  // Each 64-bit draw fills eight bytes, lowest byte first.
  for (int i = 0; i < 16; i += 8) {
    const uint64_t v = bits();
    for (int k = 0; k < 8; ++k) b[i + k] = static_cast<unsigned char>(v >> (8 * k));
  }
  // The upper four bits become 4 and the lower four stay random: 0x5a turns into 0x4a.
  b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40);  // version 4
  b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);  // the standard variant
  // 32 digits, 4 hyphens and the closing zero.
  char text[37];
  std::snprintf(text, sizeof text,
                "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
                b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14],
                b[15]);
  return text;
}

void GPCard::Awake() {
  current = this;
  // Registered before the switch is tested, so the state dump has its card section with the
  // rewards off too.
  RegisterCardState();
  if (!Enabled()) {
    engine::Log("GPCard: card rewards are switched off (cards.enabled)");
    return;
  }
  engine::HttpHelper::userAgent = engine::Engine::Get().settings().GetString("cards.userAgent");
  const std::string id = NewDeviceId();
  engine::Log("GPCard: device id " + id);
  engine::HttpHelper::Post(BaseUrl() + "/v3/user", RegistrationBody(id, Gold()),
                           [](const engine::HttpResponse& a) {
                             // Captures nothing of this object, so a late answer is harmless. A
                             // failure is logged without a retry.
                             if (!a.ok) engine::Log("GPCard: registration failed: " + a.error);
                           });
}

void GPCard::Start() {
  std::weak_ptr<bool> alive = alive_;
  onSet = [this, alive](float value) {
    if (alive.expired()) return;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    if (engine::Text* label = gold.get()) label->text = text;
  };
  // onSet fires on writes alone, so the saved balance has to be put in the label here.
  if (engine::Text* label = gold.get()) label->text = GoldStr();
  // Update sets the button again from the two flags, so it stays visible only if both are true.
  if (engine::Button* b = open.get()) b->gameObject()->SetActive(true);
  if (!Enabled()) return;
  engine::HttpHelper::Get(PackageUrl(), [this, alive](const engine::HttpResponse& a) {
    if (!alive.expired()) OnStatus(a);
  });
}

void GPCard::OnStatus(const engine::HttpResponse& answer) {
  CardStatus status;
  std::string error;
  if (!answer.ok) {
    // Here and for a malformed answer remoteActive keeps its value, which is false unless
    // something set it before.
    engine::Log("GPCard: the card service did not answer: " + answer.error);
  } else if (!ReadCardStatus(answer.body, status, error)) {
    engine::Log("GPCard: the card service's answer is malformed: " + error);
  } else {
    engine::Log("GPCard: " + answer.body.substr(0, 2000));
    remoteActive = status.open();
  }
  // Runs after failures too, so the button works if remoteActive is set later by other means.
  BindOpen();
}

void GPCard::BindOpen() {
  // Guards against a second listener, which would run Open twice per press. Without a button the
  // flag stays false, so a later call can still bind.
  if (openBound_) return;
  engine::Button* b = open.get();
  if (!b) return;
  openBound_ = true;
  std::weak_ptr<bool> alive = alive_;
  b->onClick.AddListener([this, alive] {
    if (!alive.expired()) Open();
  });
}

void GPCard::Update(float) {
  if (engine::Button* b = open.get()) {
    const bool shown = localActive && remoteActive;
    // Compares first, so SetActive is called on changes and not on each frame.
    if (b->gameObject()->activeSelf() != shown) b->gameObject()->SetActive(shown);
  }
}

void GPCard::Open() {
  GPCDialog* d = dia.get();
  if (!d) return;
  engine::GameObject* o = d->gameObject();
  o->SetParent(gameObject(), false);
  o->localPosition({0, 0, 0});
  d->Open();
}

void GPCard::OnDestroy() {
  *alive_ = false;
  // Dropping the sole owning pointer is what expires the weak copies; the callbacks test expiry,
  // not the stored value.
  alive_.reset();
  // Another entry button may have taken the slot since, and must keep it.
  if (current == this) current = nullptr;
  onSet = nullptr;
}

}  // namespace drelmoor
