// The result screen's multiplier record.

#include "game/setup/tables/over_config.h"

#include <gtest/gtest.h>

namespace drelmoor {
namespace {

// Checks the values a default-built OverConfig starts with: a rate of 0 and two lists of four
// limits, both ending at 100.
class OverConfigTest : public ::testing::Test {};

TEST_F(OverConfigTest, StartsUnsetWithItsBandLimits) {
  const OverConfig config;
  EXPECT_EQ(config.rate, 0);
  EXPECT_EQ(config.low, (std::vector<float>{20, 50, 80, 100}));
  EXPECT_EQ(config.high, (std::vector<float>{30, 70, 90, 100}));
}

}  // namespace
}  // namespace drelmoor
