// The interstitial counters of a map: when they call for an interstitial, and the map row they
// write through to.

#include "game/ports/ad_components.h"

#include <gtest/gtest.h>

#include <vector>

namespace drelmoor {
namespace {

class InterstitialLimitTest : public ::testing::Test {};

TEST_F(InterstitialLimitTest, EveryWriteChecksTheSumOfBothCountersAgainstSeven) {
  InterstitialLimit limit;
  int sums = 0;
  limit.onSum = [&] { ++sums; };
  limit.overCount(5);
  limit.propCount(1);
  EXPECT_EQ(sums, 0);
  limit.propCount(2);
  EXPECT_EQ(sums, 1);
  limit.overCount(6);  // still 7 or more
  EXPECT_EQ(sums, 2);
  limit.overCount(0);
  EXPECT_EQ(sums, 2);
  EXPECT_EQ(limit.limitCounts.values(), (std::vector<int>{0, 2}));

  // The counters write through to the row they were handed.
  IntRow mapRow(kLimitCountSlots);
  limit.limitCounts = mapRow;
  limit.overCount(3);
  EXPECT_EQ(mapRow[0], 3);

  // A row too short for the counters reads 0 and takes no write.
  limit.limitCounts = IntRow();
  limit.propCount(4);
  EXPECT_EQ(limit.propCount(), 0);
}

}  // namespace
}  // namespace drelmoor
