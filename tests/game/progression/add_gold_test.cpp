// Booking pending gold into the balance: the event, the save, a failing analytics call.

#include "game/progression/add_gold.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/debug_log.h"
#include "game/progression/log_gold.h"
#include "game/setup/progress/keys.h"
#include "support/economy_fixture.h"

namespace drelmoor {
namespace {

// Runs AddGold as a queued command and checks that the pending amount moves into the balance, is
// reported once and is saved. The fixture points the static LogGold::service hook at its own event
// list, and the last tests swap in a throwing hook or none. DebugLog is shared too, so it is
// cleared before and after each test.
struct Event {
  std::string name, param;
  int value;
  bool operator==(const Event&) const = default;
};

class AddGoldTest : public testing::EconomyFixture {
 protected:
  AddGoldTest() {
    LogGold::service = [this](const std::string& name, const std::string& param, int value) {
      events.push_back({name, param, value});
    };
    DebugLog::Clear();
  }
  ~AddGoldTest() override {
    // The hook captures this fixture, so it must be gone before the fixture is, or a later report
    // would write into a dead object.
    LogGold::service = nullptr;
    DebugLog::Clear();
  }
  void Book() {
    world.AddCommand<AddGold>();
    // The command only runs in the update; queueing it books nothing.
    world.Update(0);
  }
  std::vector<Event> events;
};

TEST_F(AddGoldTest, BooksThePendingGoldReportsItAndSaves) {
  gold->value = 200;
  gold->add = 150;
  Book();
  EXPECT_EQ(gold->value, 350);
  EXPECT_EQ(gold->add, 0);
  EXPECT_EQ(events, (std::vector<Event>{{"AddGold", "value", 150}}));
  // The default of -1 tells a key that was never saved from a saved balance.
  EXPECT_EQ(store().GetInt(Keys::Gold(), -1), 350);
}

TEST_F(AddGoldTest, NothingPendingStillReportsZeroAndSaves) {
  gold->value = 200;
  Book();
  EXPECT_EQ(gold->value, 200);
  EXPECT_EQ(events, (std::vector<Event>{{"AddGold", "value", 0}}));
  EXPECT_TRUE(store().HasKey(Keys::Gold()));
  EXPECT_EQ(store().GetInt(Keys::Gold(), -1), 200);
}

TEST_F(AddGoldTest, AFailingAnalyticsCallLeavesALogLineAndTheBookingStands) {
  LogGold::service = [](const std::string&, const std::string&, int) {
    throw std::runtime_error("service down");
  };
  gold->value = 10;
  gold->add = 5;
  Book();
  EXPECT_EQ(gold->value, 15);
  EXPECT_EQ(store().GetInt(Keys::Gold(), -1), 15);
  ASSERT_EQ(DebugLog::lines().size(), 1u);
  EXPECT_NE(DebugLog::lines().front().find("service down"), std::string::npos);
}

TEST_F(AddGoldTest, ABalanceAtTheTopOfTheRangeDoesNotWrapRound) {
  gold->value = std::numeric_limits<int>::max() - 10;
  gold->add = 100;
  Book();
  // The sum would pass the largest int by 90, so the balance stops at the maximum.
  EXPECT_EQ(gold->value, std::numeric_limits<int>::max());
}

TEST(LogGoldTest, SpendingIsReportedAsSubGoldAndNothingHappensWithoutAService) {
  std::vector<Event> events;
  LogGold::service = [&](const std::string& name, const std::string& param, int value) {
    events.push_back({name, param, value});
  };
  LogGold::Sub(452);
  LogGold::service = nullptr;
  LogGold::Add(1);
  // Add(1) ran with no hook set, so the list still holds the spending alone.
  EXPECT_EQ(events, (std::vector<Event>{{"SubGold", "value", 452}}));
}

}  // namespace
}  // namespace drelmoor
