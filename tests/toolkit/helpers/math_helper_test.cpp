// Rounding of displayed counts: nearest integer, halves toward zero, the sign read from the
// truncated value.

#include "toolkit/helpers/math_helper.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace drelmoor::testing {
namespace {

struct ToIntCase {
  float v;
  int expected;
};

TEST(MathHelperTest, ToIntRoundsHalvesTowardZeroAndSendsSmallNegativesToZero) {
  const ToIntCase cases[] = {
      {0, 0},       {0.5f, 0},   {0.51f, 1},    {2.5f, 2},          {2.51f, 3},
      {3, 3},       {2.49f, 2},  {-2.5f, -2},   {-2.6f, -3},        {-2.4f, -2},
      {-0.7f, 0},   {-0.5f, 0},  {-0.99f, 0},   {-1, -1},           {-1.5f, -1},
      {-1.51f, -2}, {99.5f, 99}, {99.51f, 100}, {1e9f, 1000000000},
  };
  for (const ToIntCase& c : cases) {
    EXPECT_EQ(MathHelper::ToInt(c.v), c.expected) << "v = " << c.v;
  }
}

// Converting such floats straight to int is undefined in C++, so they need results of their own:
// NaN gives 0, and values beyond the int range, such as 3e9, stop at its nearer end.
TEST(MathHelperTest, ToIntOfNaNAndOutOfRangeValuesIsSafe) {
  EXPECT_EQ(MathHelper::ToInt(std::nanf("")), 0);
  EXPECT_EQ(MathHelper::ToInt(INFINITY), INT_MAX);
  EXPECT_EQ(MathHelper::ToInt(-INFINITY), INT_MIN);
  EXPECT_EQ(MathHelper::ToInt(3e9f), INT_MAX);
  EXPECT_EQ(MathHelper::ToInt(-3e9f), INT_MIN);
}

}  // namespace
}  // namespace drelmoor::testing
