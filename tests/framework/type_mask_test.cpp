// The type set of an entity over raw type indices: the words kept inline and the overflow
// beyond them behave alike for membership, rank and queries.

#include "framework/type_mask.h"

#include <gtest/gtest.h>

#include <vector>

namespace drelmoor {
namespace {

// Indices on both sides of every word boundary, inline and in the overflow, and far out.
const std::vector<uint32_t> kIndices = {0,   1,   63,  64,  127, 128, 191, 192,
                                        255, 256, 257, 299, 319, 320, 1000};

TEST(TypeMaskTest, EveryIndexIsSetAndResetOnItsOwn) {
  for (uint32_t i : kIndices) {
    TypeMask m;
    m.Set(i);
    for (uint32_t j : kIndices) EXPECT_EQ(m.Test(j), i == j) << i << " set, " << j << " tested";
    m.Reset(i);
    EXPECT_FALSE(m.Test(i)) << i;
  }
  TypeMask m;
  m.Reset(5000);  // a reset past the overflow changes nothing and does not grow it
  EXPECT_FALSE(m.Test(5000));
  EXPECT_EQ(m.word(5000 / 64), 0u);
}

TEST(TypeMaskTest, RankCountsTheSetIndicesBelowAcrossInlineAndOverflowWords) {
  TypeMask m;
  for (uint32_t i : kIndices) m.Set(i);
  for (size_t k = 0; k < kIndices.size(); ++k) EXPECT_EQ(m.Rank(kIndices[k]), k) << kIndices[k];
  EXPECT_EQ(m.Rank(2000), kIndices.size());

  // Removing one index moves the rank of every index above it down by one.
  m.Reset(128);
  EXPECT_EQ(m.Rank(127), 4u);
  EXPECT_EQ(m.Rank(191), 5u);
  EXPECT_EQ(m.Rank(1000), kIndices.size() - 2);
}

TEST(TypeMaskTest, AQueryHoldsOnlyWhenEveryIndexItListsIsSet) {
  TypeMask m;
  for (uint32_t i : {3u, 64u, 256u, 700u}) m.Set(i);
  struct Case {
    std::vector<uint32_t> query;
    bool holds;
  };
  const Case cases[] = {
      {{}, true},
      {{3}, true},
      {{3, 64, 256, 700}, true},
      {{700, 3, 700}, true},  // order and repeats do not matter
      {{3, 4}, false},        // same inline word, one bit missing
      {{256, 257}, false},    // same overflow word, one bit missing
      {{3, 320}, false},      // an overflow word the mask never grew to
      {{5000}, false},
  };
  for (const Case& c : cases) {
    const TypeQuery q = TypeQuery::OfIndices(c.query);
    EXPECT_EQ(m.Contains(q), c.holds) << ::testing::PrintToString(c.query);
  }
  EXPECT_EQ(TypeQuery::OfIndices({700, 3, 700}).indices(), (std::vector<uint32_t>{3, 700}));
}

}  // namespace
}  // namespace drelmoor
