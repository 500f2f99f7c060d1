// The bonus attempt, the claim, the daily count and the limit, the entry button and the dialog,
// with the reward server's answers handed in by the test.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cards_fixture.h"
#include "services/cards/card_status.h"

namespace drelmoor {
namespace {

TEST(ProbabilityKeyTest, AttemptsPastTheEleventhUseTheLastKey) {
  const struct {
    int attempt;
    const char* key;
  } cases[] = {{1, "1"}, {2, "2"}, {10, "10"}, {11, "11"}, {12, "11"}, {500, "11"}};
  for (const auto& c : cases) EXPECT_EQ(ProbabilityKey(c.attempt), c.key) << c.attempt;
}

// Only the key of the day's attempt wins: the attempt reads exactly that key.
TEST_F(CardsTest, AnAttemptRollsAgainstTheChanceOfItsNumberToday) {
  for (int attempt : {1, 2, 11, 12, 30}) {
    SCOPED_TRACE(attempt);
    PresetToday(attempt - 1);
    nlohmann::json answer = nlohmann::json::parse(Status(0, 0));
    answer["probability"]["value"][ProbabilityKey(attempt)] = 100;
    bonus_->Open();
    EXPECT_EQ(GPCard::TodayCount(), attempt);
    http_->Answer(0, answer.dump());
    EXPECT_TRUE(bonusShown());
    bonus_->gameObject()->SetActive(false);
  }
}

TEST_F(CardsTest, TheDailyLimitTurnsAWinIntoTheLimitPopup) {
  // Three attempts today already; the fourth wins its roll.
  PresetToday(3);
  bonus_->Open();
  http_->Answer(0, Status(100, 3));
  EXPECT_TRUE(limitShown());
  EXPECT_FALSE(bonusShown());
  EXPECT_EQ(GPCard::TodayCount(), 3);
  limitClose_->onClick.Invoke();
  EXPECT_FALSE(limitShown());

  // The fourth loses its roll: it counts, and nothing shows.
  bonus_->Open();
  http_->Answer(0, Status(0, 3));
  EXPECT_FALSE(limitShown());
  EXPECT_FALSE(bonusShown());
  EXPECT_EQ(GPCard::TodayCount(), 4);

  // No limit at all.
  PresetToday(40);
  bonus_->Open();
  http_->Answer(0, Status(100, 0));
  EXPECT_TRUE(bonusShown());
  EXPECT_FALSE(limitShown());
}

TEST_F(CardsTest, AClaimAddsTheOfferAndTheNextOfferUsesTheNextRewardKey) {
  Frame();  // the entry button starts: it shows the balance from now on
  http_->AnswerAll(PackageUrl(), Status(100, 0));
  bool closed = false;
  bonus_->onClose = [&] { closed = true; };

  bonus_->Open();
  http_->AnswerAll(PackageUrl(), Status(100, 0, R"({"1": 0.5, "2": 2.25})"));
  ASSERT_TRUE(bonusShown());
  EXPECT_EQ(offerText_->text, "0.5");
  claim_->onClick.Invoke();
  EXPECT_FLOAT_EQ(GPCard::Gold(), 0.5f);
  EXPECT_EQ(entryGold_->text, "0.50");
  EXPECT_EQ(GPCard::Count(), 2);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(bonusShown());

  bonus_->Open();
  http_->AnswerAll(PackageUrl(), Status(100, 0, R"({"1": 0.5, "2": 2.25})"));
  EXPECT_EQ(offerText_->text, "2.25");
  claim_->onClick.Invoke();
  EXPECT_EQ(entryGold_->text, "2.75");

  // The table has no third reward: no offer.
  bonus_->Open();
  http_->AnswerAll(PackageUrl(), Status(100, 0, R"({"1": 0.5, "2": 2.25})"));
  EXPECT_FALSE(bonusShown());
  EXPECT_EQ(GPCard::Count(), 3);
}

TEST_F(CardsTest, ANewDayOnTheDeviceClockStartsTheCountAgain) {
  PresetToday(5);
  EXPECT_EQ(GPCard::TodayCount(), 5);
  e.deviceClock().Advance(24 * 3600);
  EXPECT_EQ(GPCard::TodayCount(), 0);
  EXPECT_FALSE(store().HasKey(GPCard::kTodayCountKey));
  // The claim counter stays.
  store().SetInt(GPCard::kCountKey, 7);
  e.deviceClock().Advance(24 * 3600);
  EXPECT_EQ(GPCard::Count(), 7);
}

TEST_F(CardsTest, OverlappingAttemptsCountEachAndAreHandledAsTheyArrive) {
  bonus_->Open();
  bonus_->Open();
  EXPECT_EQ(GPCard::TodayCount(), 2);
  ASSERT_EQ(http_->held.size(), 2u);
  // The later attempt answers first and wins; then the earlier one's losing answer closes it.
  http_->Answer(1, Status(100, 0));
  EXPECT_TRUE(bonusShown());
  http_->Answer(0, Status(0, 0));
  EXPECT_FALSE(bonusShown());
  EXPECT_EQ(GPCard::TodayCount(), 2);
}

TEST_F(CardsTest, ShowsTheEntryButtonOnlyWhenWantedAndOpen) {
  EXPECT_EQ(registration_.method, "POST");
  EXPECT_EQ(registration_.url, std::string(kBase) + "/v3/user");
  EXPECT_EQ(nlohmann::json::parse(registration_.body)["gold_coin"], 0);
  Frame();
  ASSERT_EQ(http_->held.size(), 1u) << "the status at scene start";
  engine::GameObject* button = card_->open.get()->gameObject();

  card_->SetActive(true);
  Frame();
  EXPECT_FALSE(button->activeSelf()) << "before the server said open";
  http_->AnswerAll(PackageUrl(), Status(50, 0));
  Frame();
  EXPECT_TRUE(button->activeSelf());
  card_->SetActive(false);
  Frame();
  EXPECT_FALSE(button->activeSelf());

  // The entry opens the dialog over its holder with the balance.
  store().SetFloat(GPCard::kGoldKey, 95);
  card_->open.get()->onClick.Invoke();
  EXPECT_TRUE(dialog_->gameObject()->activeSelf());
  EXPECT_EQ(dialog_->gameObject()->parent(), card_->gameObject());
  EXPECT_EQ(dialogGold_->text, "$95.00");
  cashout_->onClick.Invoke();
  EXPECT_TRUE(toast_->gameObject()->activeSelf());
  EXPECT_EQ(toastText_->text, "Not enough $100, play and earn $5.00 or more");
  for (int i = 0; i < 600 && toast_->gameObject()->activeSelf(); ++i) Frame();
  EXPECT_FALSE(toast_->gameObject()->activeSelf()) << "the toast fades out and closes";
  cancel_->onClick.Invoke();
  EXPECT_FALSE(dialog_->gameObject()->activeSelf());
}

TEST_F(CardsTest, AClosedServiceOrAFailedStatusKeepsTheEntryHidden) {
  for (const char* answer :
       {R"({"code": 1, "is_open": false})", R"({"code": 2})", "{}", "<html>"}) {
    SCOPED_TRACE(answer);
    card_->remoteActive = false;
    card_->OnStatus({true, 200, answer, ""});
    EXPECT_FALSE(card_->remoteActive);
  }
  card_->OnStatus({false, 0, "", "refused"});
  EXPECT_FALSE(card_->remoteActive);
}

// What is missing to $100, never below nothing.
TEST(ToastTest, SaysWhatIsMissingToAHundredDollars) {
  const struct {
    float balance;
    const char* amount;
  } cases[] = {{0, "100.00"}, {12.5f, "87.50"}, {99.99f, "0.01"}, {100, "0.00"}, {130.25f, "0.00"}};
  for (const auto& c : cases)
    EXPECT_EQ(Toast::Message(c.balance),
              std::string("Not enough $100, play and earn $") + c.amount + " or more")
        << c.balance;
}

TEST(RegistrationTest, SendsTheBalanceInCentsUnderAFreshDeviceId) {
  const std::string id = GPCard::NewDeviceId();
  EXPECT_NE(id, GPCard::NewDeviceId());
  ASSERT_EQ(id.size(), 36u);
  EXPECT_EQ(id[8], '-');
  EXPECT_EQ(id[14], '4');
  const std::string body = GPCard::RegistrationBody(id, 1.25f);
  EXPECT_EQ(body, R"({"device_id":")" + id + R"(","package":"com.drelmoor.game","gold_coin":125})");
  EXPECT_EQ(nlohmann::json::parse(GPCard::RegistrationBody(id, 0.999f))["gold_coin"], 99);
}

}  // namespace
}  // namespace drelmoor
