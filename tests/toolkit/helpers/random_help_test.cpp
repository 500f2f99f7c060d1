// Index choice by cumulative bounds, scanned from the top, and the draw behind RandomTake.

#include "toolkit/helpers/random_help.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"

namespace drelmoor::testing {
namespace {

// The bounds in pr are cumulative upper limits, x is the drawn number, and expected is the index
// found, or -1 for none.
struct TakeCase {
  std::vector<float> pr;
  float x;
  int expected;
};

// Slot i holds x when pr[i - 1] <= x < pr[i], with 0 below the first slot. For the unordered
// bounds and x = 40, slots 5 and 4 start too high, and slot 3 takes it as 38 <= 40 < 86, though
// slot 1 would fit too. An x equal to the last bound, a negative x or an empty list gives -1.
TEST(RandomHelpTest, TakeFindsTheSlotFromTheTop) {
  const std::vector<float> bands = {38, 65, 90, 100};
  const std::vector<float> unordered = {18, 58, 38, 86, 95, 100};
  const TakeCase cases[] = {
      {bands, 0, 0},      {bands, 37.9f, 0},  {bands, 38, 1},     {bands, 64.99f, 1},
      {bands, 65, 2},     {bands, 99.9f, 3},  {bands, 100, -1},   {bands, -0.1f, -1},
      {unordered, 40, 3}, {unordered, 20, 1}, {unordered, 57, 3}, {unordered, 58, 3},
      {unordered, 37, 1}, {unordered, 0, 0},  {unordered, 99, 5}, {{}, 50, -1},
      {{100}, 100, -1},   {{100}, 0, 0},
  };
  for (const TakeCase& c : cases) {
    EXPECT_EQ(RandomHelp::Take(c.pr, c.x), c.expected) << "x = " << c.x;
  }
  // The slot of a bound below its predecessor is never reached.
  for (float x = -1; x <= 101; x += 0.25f) EXPECT_NE(RandomHelp::Take(unordered, x), 2) << x;
}

TEST(RandomHelpTest, RandomTakeUsesAnEngineDrawFromZeroToHundred) {
  engine::Engine e;
  const std::vector<float> pr = {10, 30, 60, 100};
  std::vector<int> seen(pr.size(), 0);
  for (int i = 0; i < 400; ++i) {
    // Seeding twice with the same value makes RandomTake repeat the draw just read into r. This
    // holds only while RandomTake makes that draw first after seeding.
    e.random().InitState(1000 + i);
    const float r = e.random().Range(0.0f, 100.0f);
    e.random().InitState(1000 + i);
    const int got = RandomHelp::RandomTake(pr);
    EXPECT_EQ(got, RandomHelp::Take(pr, r)) << "r = " << r;
    if (got >= 0) ++seen[got];
  }
  // The narrowest slot spans 10 of 100, so about 40 of the 400 draws should land in it.
  for (size_t k = 0; k < pr.size(); ++k) EXPECT_GT(seen[k], 0) << "index " << k;
}

}  // namespace
}  // namespace drelmoor::testing
