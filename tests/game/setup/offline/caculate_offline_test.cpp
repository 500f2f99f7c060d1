// Offline earnings: the time away since the saved moment, turned into gold at the offline rate.

#include "game/setup/offline/caculate_offline.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/setup/offline/offline_time.h"
#include "game/setup/progress/keys.h"
#include "support/progress_fixture.h"

namespace drelmoor {
namespace {

// A tick is 100 ns, so ten million of them make a second.
constexpr int64_t kSecond = 10'000'000;  // ticks
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;

// The rate of offline level 0, as the upgrade values compute it.
const float kLevel0Rate = std::exp(0.0953f) * 1.2714f;

class CaculateOfflineTest : public testing::ProgressFixture {
 protected:
  Offline& offline() { return g->Need<Offline>(); }
  // Saves the moment the game was left as `away` ticks before now.
  void LeftAgo(int64_t away) {
    // A negative value puts the saved moment in the future, which is how the case of a clock set
    // back is made.
    store().SetString(Keys::Time(), std::to_string(OfflineTime::Now() - away));
  }
};

struct Absence {
  const char* name;
  int64_t away;
  float rate;
  int totalBefore;
  int totalAfter;
};

TEST_F(CaculateOfflineTest, AbsencesEarnWholeMinutesUpToNinety) {
  // Time is cut to whole minutes before the rate applies, and the product is cut again: 45 min 30
  // s gives 45 * 2.5 = 112.5, so 112. Under 7 minutes nothing is earned, and 3 hours count as 90
  // minutes, 225. The level 0 rate is about 1.398, so 10 minutes give 13.
  const std::vector<Absence> cases = {
      {"6 min 59 s", 6 * kMinute + 59 * kSecond, 2.5f, 0, 0},
      {"exactly 7 min", 7 * kMinute, 2.5f, 0, 17},
      {"45 min 30 s", 45 * kMinute + 30 * kSecond, 2.5f, 0, 112},
      {"3 h, capped at 90 min", 3 * kHour, 2.5f, 0, 225},
      {"clock set back an hour", -kHour, 2.5f, 0, 0},
      {"level 0 rate, 10 min", 10 * kMinute, kLevel0Rate, 0, 13},
      {"rate not computed yet", 30 * kMinute, 0.0f, 0, 0},
      {"adds to an unclaimed total", 45 * kMinute + 30 * kSecond, 2.5f, 100, 212},
      {"total saturates", 3 * kHour, 2.5f, INT_MAX - 10, INT_MAX},
  };
  for (const Absence& c : cases) {
    SCOPED_TRACE(c.name);
    offline().rate = c.rate;
    offline().total = c.totalBefore;
    LeftAgo(c.away);
    const std::string saved = store().GetString(Keys::Time());
    Run<CaculateOffline>();
    EXPECT_EQ(offline().total, c.totalAfter);
    EXPECT_EQ(store().GetString(Keys::Time()), saved) << "the saved moment stays";
  }
}

TEST_F(CaculateOfflineTest, ClockSetForwardByYearsEarnsNinetyMinutes) {
  offline().rate = 2.5f;
  LeftAgo(0);
  // The clock takes seconds, so this is thirty years; the cap still holds the result at 90 * 2.5 =
  // 225.
  e.deviceClock().Advance(30.0 * 365 * 24 * 3600);
  Run<CaculateOffline>();
  EXPECT_EQ(offline().total, 225);

  offline().total = 0;
  store().SetString(Keys::Time(), "0");  // left in 1601
  Run<CaculateOffline>();
  EXPECT_EQ(offline().total, 225);
}

TEST_F(CaculateOfflineTest, AClockSetBackBeyondTheTickRangeEarnsNothing) {
  offline().rate = 2.5f;
  LeftAgo(0);
  // A trillion seconds is 1e19 ticks, more than the 9.2e18 that int64_t can hold, so the current
  // moment has no tick count.
  e.deviceClock().Advance(-1e12);
  Run<CaculateOffline>();
  EXPECT_EQ(offline().total, 0);

  // Left while the clock was set that far back: the moment saved is no tick count.
  OfflineTime::SaveLeaveTime();
  // The clock returns to normal, so only the saved moment is out of range now.
  e.deviceClock().Advance(1e12);
  Run<CaculateOffline>();
  EXPECT_EQ(offline().total, 0);
}

TEST_F(CaculateOfflineTest, MissingOrUnreadableMomentEarnsNothing) {
  offline().rate = 2.5f;
  // Starts above zero, so the checks show that the total is left alone and not cleared.
  offline().total = 40;
  Run<CaculateOffline>();
  EXPECT_EQ(offline().total, 40) << "nothing saved";

  const int64_t hourAgo = OfflineTime::Now() - kHour;
  // Only plain digits within int64_t are read. The variants of hourAgo matter most: a lenient
  // parser would accept them and add 60 * 2.5 = 150.
  const std::vector<std::string> garbage = {
      "",
      "abc",
      std::to_string(hourAgo) + "x",
      std::string(" ").append(std::to_string(hourAgo)),
      std::string("+").append(std::to_string(hourAgo)),
      std::string("-").append(std::to_string(kHour)),
      "1.3e17",
      "99999999999999999999",
  };
  for (const std::string& text : garbage) {
    SCOPED_TRACE("\"" + text + "\"");
    store().SetString(Keys::Time(), text);
    Run<CaculateOffline>();
    EXPECT_EQ(offline().total, 40);
  }
  store().SetInt(Keys::Time(), 5);  // a number where the text belongs
  Run<CaculateOffline>();
  EXPECT_EQ(offline().total, 40);
}

TEST_F(CaculateOfflineTest, RulesHoldAtTheirBoundariesAndExtremes) {
  // Seven minutes are 4.2e9 ticks and ninety are 54e9; one tick less must fall to the minute
  // below.
  EXPECT_EQ(OfflineTime::MinutesAway(0, 4'199'999'999), 0);
  EXPECT_EQ(OfflineTime::MinutesAway(0, 4'200'000'000), 7);
  EXPECT_EQ(OfflineTime::MinutesAway(0, 53'999'999'999), 89);
  EXPECT_EQ(OfflineTime::MinutesAway(0, 54'000'000'000), 90);
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  // The difference between these extremes does not fit in int64_t, so plain subtraction would
  // overflow.
  EXPECT_EQ(OfflineTime::MinutesAway(kMin, kMax), 90);
  EXPECT_EQ(OfflineTime::MinutesAway(kMax, kMin), 0);

  EXPECT_EQ(OfflineTime::Earnings(45, 2.5f), 112);
  // Converting a float beyond int's range is undefined in C++, so huge and infinite products must
  // be held at INT_MAX and NaN turned into 0 first.
  EXPECT_EQ(OfflineTime::Earnings(90, 1e30f), INT_MAX);
  EXPECT_EQ(OfflineTime::Earnings(90, std::numeric_limits<float>::infinity()), INT_MAX);
  EXPECT_EQ(OfflineTime::Earnings(90, std::numeric_limits<float>::quiet_NaN()), 0);

  EXPECT_EQ(OfflineTime::Parse("0"), 0);
  EXPECT_EQ(OfflineTime::Parse("9223372036854775807"), kMax);
  // One past the largest int64_t gives no value, which stays distinct from a parsed 0.
  EXPECT_EQ(OfflineTime::Parse("9223372036854775808"), std::nullopt);
  EXPECT_EQ(OfflineTime::Parse(OfflineTime::ToText(133'000'000'000'000'000)),
            133'000'000'000'000'000);
}

}  // namespace
}  // namespace drelmoor
