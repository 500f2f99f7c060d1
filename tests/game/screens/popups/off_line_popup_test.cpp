// The offline earnings popup: what it offers, the claim of the plain or the tripled amount, one
// payment however often it was shown, and the touches it holds back until just after the claim.

#include "game/screens/popups/show_off_line_ui.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/store.h"
#include "framework/world.h"
#include "game/ports/ad_components.h"
#include "game/progression/log_gold.h"
#include "game/setup/progress/keys.h"
#include "game/setup/progress/save_data.h"
#include "support/world_fixture.h"

namespace drelmoor {
namespace {

// Takes the offline popup from being shown to being paid, with a fake ad service in place of real
// videos. Show sets the total and runs ShowOffLineUI; the tests then invoke a button's onClick as
// a press would. The tripled claim takes two steps: the button asks the fake for a video, which
// only counts the request, and the test reports the video's end through ad->onClose. Gold, log
// lines, queued saves and the Toucher show what a claim did.
class VideoAds : public IAdService {
 public:
  bool available = true;
  int shown = 0;
  void setClientSideCallbacks(bool) override {}
  void init(const std::string&) override {}
  void onApplicationPause(bool) override {}
  void loadInterstitial() override {}
  bool isInterstitialReady() override { return false; }
  void showInterstitial() override {}
  bool isRewardedVideoAvailable() override { return available; }
  void showRewardedVideo() override { ++shown; }
  void subscribe(InterstitialCallbacks) override {}
  void subscribe(RewardedCallbacks) override {}
};

class OffLinePopupTest : public testing::WorldFixture {
 protected:
  OffLinePopupTest() {
    UseStore();
    // A stored time has to exist beforehand, so that the later HasKey check proves the claim
    // removed it.
    store().SetString(Keys::Time(), "133000000000000000");
    LogGold::service = [this](const std::string& event, const std::string&, int v) {
      logged.push_back(event + " " + std::to_string(v));
    };
    offline = g->Add<Offline>();
    gold = g->Add<Gold>();
    gold->value = 200;
    toucher = g->Add<Toucher>();
    ads = std::make_shared<VideoAds>();
    ad = g->Add<RewardAd>();
    ad->service = ads;
    ui = g->Add<OffLineTipUI>();
    ui->parent = engine::GameObject::Create("offlinePopup");
    ui->parent->SetActive(false);
    ui->total = engine::GameObject::Create("total", ui->parent.get())->AddComponent<engine::Text>();
    auto* triple = engine::GameObject::Create("double", ui->parent.get());
    ui->doubleBtn = triple->AddComponent<engine::Button>();
    ui->doubleTxt = engine::GameObject::Create("txt", triple)->AddComponent<engine::Text>();
    ui->normalBtn =
        engine::GameObject::Create("normal", ui->parent.get())->AddComponent<engine::Button>();
  }
  // The logging hook is static and captures this fixture; left in place, a later log call would
  // write into a destroyed vector.
  ~OffLinePopupTest() override { LogGold::service = nullptr; }

  // The total is assigned, not added to, so a test that wants the sum of two absences passes the
  // sum itself.
  void Show(int total) {
    offline->total = total;
    RunNow<ShowOffLineUI>();
  }
  // Compares exact runtime types and adds 0 or 1 for each queued system, so a claim that saved
  // twice would give 2.
  size_t SavesQueued() const {
    size_t n = 0;
    for (const std::type_info* t : Queued()) n += *t == typeid(SaveData);
    return n;
  }

  std::shared_ptr<Offline> offline;
  std::shared_ptr<Gold> gold;
  std::shared_ptr<Toucher> toucher;
  std::shared_ptr<VideoAds> ads;
  std::shared_ptr<RewardAd> ad;
  std::shared_ptr<OffLineTipUI> ui;
  std::vector<std::string> logged;
};

TEST_F(OffLinePopupTest, OffersTheAmountAndThreeTimesItAndTakingItBooksAndSaves) {
  Show(120);
  EXPECT_TRUE(ui->parent->activeSelf());
  EXPECT_EQ(ui->total->text, "$120");
  EXPECT_EQ(ui->doubleTxt->text, "$360");
  EXPECT_TRUE(ui->doubleBtn->gameObject()->activeSelf());
  EXPECT_FALSE(toucher->Enable);

  ui->normalBtn->onClick.Invoke();
  EXPECT_EQ(gold->value, 320);
  EXPECT_EQ(offline->total, 0);
  EXPECT_FALSE(store().HasKey(Keys::Time()));
  EXPECT_EQ(logged, std::vector<std::string>{"AddGold 120"});
  EXPECT_EQ(SavesQueued(), 1u);
  EXPECT_FALSE(ui->parent->activeSelf());
  // The dig site waits a moment more, so the press does not reach it.
  EXPECT_FALSE(toucher->Enable);
  // Fifteen steps of 0.02 s let 0.3 s pass on the engine clock, enough for the delayed return of
  // touches.
  for (int i = 0; i < 15; ++i) e.Step(0.02f);
  EXPECT_TRUE(toucher->Enable);
}

TEST_F(OffLinePopupTest, AWatchedVideoPaysThreeTimesAndAnUnrewardedOneNothing) {
  Show(120);
  ui->doubleBtn->onClick.Invoke();
  ASSERT_EQ(ads->shown, 1);
  ad->onClose(false);
  EXPECT_EQ(gold->value, 200);
  EXPECT_TRUE(ui->parent->activeSelf()) << "without the reward the popup stays";
  ui->doubleBtn->onClick.Invoke();
  ad->onClose(true);
  // 200 + 3 * 120 = 560, so the unrewarded close before it added nothing.
  EXPECT_EQ(gold->value, 560);
  EXPECT_FALSE(ui->parent->activeSelf());
  // A late second reward of the same video pays nothing more.
  ad->onClose(true);
  EXPECT_EQ(gold->value, 560);
}

TEST_F(OffLinePopupTest, WithoutAVideoTheTripleButtonIsHiddenAndAPressShowsNothing) {
  ads->available = false;
  Show(120);
  EXPECT_FALSE(ui->doubleBtn->gameObject()->activeSelf());
  // The press is made in code although the button is hidden, so hiding alone is not enough: no
  // video may be requested either.
  ui->doubleBtn->onClick.Invoke();
  EXPECT_EQ(ads->shown, 0);
  EXPECT_EQ(gold->value, 200);
}

TEST_F(OffLinePopupTest, ShownTwiceEachPressPaysOnce) {
  Show(50);
  Show(80);  // a second return before the first was claimed: the sum, shown again
  EXPECT_EQ(ui->total->text, "$80");
  ui->normalBtn->onClick.Invoke();
  ui->normalBtn->onClick.Invoke();
  // 200 + 80 = 280. Paying again for the second showing or for the second press would give 360 or
  // more.
  EXPECT_EQ(gold->value, 280);
  EXPECT_EQ(logged, std::vector<std::string>{"AddGold 80"});

  // The next return shows only what was earned since.
  Show(30);
  ui->normalBtn->onClick.Invoke();
  EXPECT_EQ(gold->value, 310);
}

TEST_F(OffLinePopupTest, ATotalTooLargeToTripleIsHeldAtTheLargestAmount) {
  // INT_MAX / 2 is 1073741823, and three times that is 3221225469, past the int limit of
  // 2147483647.
  EXPECT_EQ(ShowOffLineUI::Tripled(INT_MAX / 2), INT_MAX);
  EXPECT_EQ(ShowOffLineUI::Tripled(1000), 3000);
  // With only 10 left below the limit, the addition to the gold has to be capped too, not just the
  // tripling.
  gold->value = INT_MAX - 10;
  Show(INT_MAX / 2);
  EXPECT_EQ(ui->doubleTxt->text.back(), '7') << ui->doubleTxt->text;  // $2,147,483,647
  ui->doubleBtn->onClick.Invoke();
  ad->onClose(true);
  EXPECT_EQ(gold->value, INT_MAX);
}

}  // namespace
}  // namespace drelmoor
