#pragma once
// The card rewards on the base fixture's engine: an in-memory store, the engine's log captured,
// the entry button's holder with its button and label, the balance dialog with its toast, the
// bonus and limit popups, and an HTTP client that holds every request until the test answers it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/http.h"
#include "engine/platform/store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/cards/gp_card.h"
#include "services/cards/gpc_popups.h"
#include "support/test_files.h"
#include "support/world_fixture.h"
#include "toolkit/scene/anim_hide.h"

namespace drelmoor {

// Requests wait here until `Answer` runs their callback, as the frame thread would.
class HeldHttp : public engine::HttpClient {
 public:
  struct Held {
    engine::HttpRequest request;
    engine::HttpCallback done;
  };
  std::vector<Held> held;

  void Send(engine::HttpRequest r, engine::HttpCallback done) override {
    held.push_back({std::move(r), std::move(done)});
  }
  size_t pending() const override { return held.size(); }
  void Shutdown() override { held.clear(); }

  // Answers request `i` (in sending order among those still held) with `body`.
  void Answer(size_t i, const std::string& body, bool ok = true) {
    Held h = std::move(held.at(i));
    held.erase(held.begin() + static_cast<long>(i));
    engine::HttpResponse a;
    a.ok = ok;
    a.status = ok ? 200 : 0;
    a.body = body;
    if (!ok) a.error = "no answer";
    if (h.done) h.done(a);
  }
  // Answers every request of `url` still held.
  void AnswerAll(const std::string& url, const std::string& body) {
    for (size_t i = 0; i < held.size();)
      if (held[i].request.url == url)
        Answer(i, body);
      else
        ++i;
  }
};

// A status answer: open, with the chance `chance` at every attempt, the daily limit and the
// reward table given.
inline std::string Status(double chance, int limit, const std::string& rewards = R"({"1": 0.5})") {
  std::string p;
  for (int k = 1; k <= 11; ++k)
    p +=
        std::string(k > 1 ? "," : "").append("\"").append(std::to_string(k)).append("\":").append(
            std::to_string(chance));
  return R"({"code": 1, "is_open": true, "probability": {"value": {)" + p + R"(}}, "limit": )" +
         std::to_string(limit) + R"(, "reward": {"value": )" + rewards + "}}";
}

class CardsTest : public testing::WorldFixture {
 protected:
  static constexpr const char* kBase = "http://rewards.test";

  void SetUp() override {
    log_ = std::make_unique<testing::LogCapture>(testing::FreshDir());
    e.settings().Set("cards.baseUrl", kBase);
    UseStore();
    auto client = std::make_unique<HeldHttp>();
    http_ = client.get();
    e.http(std::move(client));
    GPCard::onSet = nullptr;

    {
      engine::Engine::BuildScope build;
      using engine::GameObject;
      GameObject* entryObj = GameObject::Create("cardEntry");
      GameObject* openObj = GameObject::Create("cardOpen", entryObj);
      openObj->SetActive(false);
      entryGold_ = GameObject::Create("cardGold", openObj)->AddComponent<engine::Text>();

      GameObject* dialogObj = GameObject::Create("cardDialog");
      GameObject* toastObj = GameObject::Create("cardToast", dialogObj);
      toastObj->AddComponent<engine::Image>();
      toastText_ = GameObject::Create("cardToastTxt", toastObj)->AddComponent<engine::Text>();
      toastObj->AddComponent<AnimHide>();
      toast_ = toastObj->AddComponent<Toast>();
      toastObj->SetActive(false);
      cashout_ = GameObject::Create("cardCashout", dialogObj)->AddComponent<engine::Button>();
      cancel_ = GameObject::Create("cardCancel", dialogObj)->AddComponent<engine::Button>();
      dialogGold_ = GameObject::Create("cardDialogGold", dialogObj)->AddComponent<engine::Text>();
      dialog_ = dialogObj->AddComponent<GPCDialog>();
      dialog_->cancel = cancel_;
      dialog_->crashout = cashout_;
      dialog_->toast = toast_;
      dialog_->gold = dialogGold_;
      dialogObj->SetActive(false);

      GameObject* limitObj = GameObject::Create("cardLimitPopup");
      limitClose_ = GameObject::Create("cardLimitClose", limitObj)->AddComponent<engine::Button>();
      limit_ = limitObj->AddComponent<GPCLimit>();
      limit_->close = limitClose_;
      limitObj->SetActive(false);

      GameObject* bonusObj = GameObject::Create("cardBonusPopup");
      offerText_ = GameObject::Create("cardBonusGold", bonusObj)->AddComponent<engine::Text>();
      claim_ = GameObject::Create("cardBonus", bonusObj)->AddComponent<engine::Button>();
      bonus_ = bonusObj->AddComponent<GPCBonus>();
      bonus_->gold = offerText_;
      bonus_->bonus = claim_;
      bonus_->gpclimit = limit_;
      bonusObj->SetActive(false);

      card_ = entryObj->AddComponent<GPCard>();
      card_->dia = dialog_;
      card_->open = openObj->AddComponent<engine::Button>();
      card_->gold = entryGold_;
    }
    TakeRegistration();
  }

  // Takes the registration that the entry button sent when it was created.
  void TakeRegistration() {
    ASSERT_FALSE(http_->held.empty());
    registration_ = http_->held.front().request;
    http_->held.erase(http_->held.begin());
  }

  void TearDown() override { log_.reset(); }

  std::string PackageUrl() const { return std::string(kBase).append("/v3/package/com.drelmoor.game"); }
  // Today's attempts so far, as the saved keys say (without a new-day read).
  void PresetToday(int count) {
    store().SetInt(GPCard::kYesterdayKey, e.deviceClock().LocalDayOfYear());
    store().SetInt(GPCard::kTodayCountKey, count);
  }
  bool bonusShown() const { return bonus_->gameObject()->activeSelf(); }
  bool limitShown() const { return limit_->gameObject()->activeSelf(); }
  // Log lines written since the test began that contain `part`.
  int LogLines(const std::string& part) const { return static_cast<int>(log_->Count(part)); }

  std::unique_ptr<testing::LogCapture> log_;
  HeldHttp* http_ = nullptr;
  engine::HttpRequest registration_;
  GPCard* card_ = nullptr;
  engine::Text* entryGold_ = nullptr;
  GPCDialog* dialog_ = nullptr;
  engine::Text* dialogGold_ = nullptr;
  engine::Button* cashout_ = nullptr;
  engine::Button* cancel_ = nullptr;
  Toast* toast_ = nullptr;
  engine::Text* toastText_ = nullptr;
  GPCLimit* limit_ = nullptr;
  engine::Button* limitClose_ = nullptr;
  GPCBonus* bonus_ = nullptr;
  engine::Text* offerText_ = nullptr;
  engine::Button* claim_ = nullptr;
};

}  // namespace drelmoor
